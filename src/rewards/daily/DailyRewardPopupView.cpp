/*
 * Shows the reward cycle as a row of days and lets the player collect today's, plainly or by way
 * of a video. Init rebuilds the row, marks each day against the manager's next index and then
 * opens the popup. Both buttons end in OnCollect, which hands listeners the whole cycle and
 * whether a video was watched; the popup itself books nothing. Each path locks the buttons first
 * and hides the popup last.
 */
#include "rewards/daily/DailyRewardPopupView.h"

#include "framework/base/Singleton.h"
#include "framework/localization/Localization.h"
#include "rewards/daily/DailyRewardManager.h"

namespace quarn::daily {

void DailyRewardItemView::Init(const Reward& shown, int day) {
    reward = shown;
    dayText->text = std::to_string(day);
    collectedOverlay->SetActive(reward.IsCollected);
    selectedGameObject->SetActive(reward.IsSelected);
    consumableOption->SetActive(reward.Currency.IsConsumable);
    nonConsumableOption->SetActive(!reward.Currency.IsConsumable);
    amountText->text = std::to_string(reward.Value);
    consumableImage->sprite = nonConsumableImage->sprite = reward.Currency.Sprite;
}

void DailyRewardPopupView::OnCreate() {
    Claim(Instance, *this);
}

void DailyRewardPopupView::Init(std::vector<Reward> cycle, int multiplier) {
    rewards = std::move(cycle);
    rvMultiplier = multiplier;
    // The popup can be initialised again, so the items of the last cycle are destroyed before new
    // ones are made.
    for (const Ref<DailyRewardItemView> old : std::exchange(rewardViews, {})) old->object.Destroy();

    const int today = DailyRewardManager::NextRewardIndex();
    for (int day = 0; day < std::ssize(rewards); ++day) {
        // Indices start at 0 and labels at 1: if today is 2, days 0 and 1 are collected and day 2
        // is selected, labelled "3".
        rewards[day].IsCollected = day < today;
        rewards[day].IsSelected = day == today;
        rewardViews.push_back(Instantiate(rewardItemTemplate, rewardItemViewport).Get<DailyRewardItemView>());
        rewardViews.back()->Init(rewards[day], day + 1);
    }

    collectRVText->text = Localized("DAILY_COLLECT_TIMES", fmt::format("X{}", rvMultiplier));
    // Also stops a wait for a video left from an earlier Init, so it must come before AwaitVideo
    // is started below.
    LockButtons();
    collectButton->interactable = true;
    Show();

    // The index comes from TotalDays and not from this list, so it is checked against the list's
    // size; an empty list simply gets no video button.
    const bool canMultiply = today < std::ssize(rewards) && rewards[today].Currency.IsConsumable;
    collectRVButton->object.SetActive(canMultiply);
    if (canMultiply) StartRoutine(AwaitVideo());
}

Routine DailyRewardPopupView::AwaitVideo() {
    while (!Tarnmoss().IsRewardedVideoAvailable()) co_await wait::Seconds(1);
    // The button is visible from the start but can be pressed only once a video is ready.
    collectRVButton->interactable = true;
}

void DailyRewardPopupView::LockButtons() {
    StopAllRoutines();
    collectButton->interactable = collectRVButton->interactable = false;
}

void DailyRewardPopupView::Show() {
    Tarnmoss().HideCrossPromo();
    Tarnmoss().TrackCustomEvent({"daily_reward_open_popup"});
    popupCanvas->SetActive(true);
}

void DailyRewardPopupView::Hide(bool sendEvent) {
    if (sendEvent) Tarnmoss().TrackCustomEvent({"daily_reward_close_popup"});
    popupCanvas->SetActive(false);
    Tarnmoss().ShowCrossPromo();
}

void DailyRewardPopupView::OnCollectButtonClicked() {
    // Locked before the event is raised, so a second tap cannot collect again.
    LockButtons();
    Tarnmoss().TrackCustomEvent({"daily_reward_collect"});
    OnCollect.Raise(rewards, false);
    Hide(true);
}

void DailyRewardPopupView::OnCollectRVButtonClicked() {
    LockButtons();
    const auto collect = [this](bool watched) {
        // A video that was not watched to its end still raises the event, with false, and closes
        // the popup.
        OnCollect.Raise(rewards, watched);
        Tarnmoss().TrackCustomEvent({"daily_reward_rv_collect", {{"success", watched}}});
        Hide(true);
    };
    Tarnmoss().ShowRewardedVideo({this, collect}, "DailyRewardRV");
}

} // namespace quarn::daily
