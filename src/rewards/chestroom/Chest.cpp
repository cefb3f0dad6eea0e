/*
 * A chest opens in two steps, one at the tap and one at the end of its animation. The tap asks the
 * room's view to spend a key, and the view answers through OpenChest with the coins, which wait in
 * the chest while the lid moves. When the animation ends, ChestOpened lets the view fill in the
 * content, shows it on a card and passes the coins to the effect.
 */
#include "rewards/chestroom/Chest.h"

#include "framework/services/HapticController.h"
#include "framework/services/QuarnAnalyticsManager.h"
#include "framework/services/Tracking.h"
#include "rewards/chestroom/ChestRoomCoinRewardEffect.h"
#include "rewards/chestroom/ChestRoomView.h"

namespace quarn::Zorvik::Meta::RVModules {

void ChestVisual::SetUp(float delay) {
    animator->ResetTrigger(kGiggle);
    animator->ResetTrigger(kOpen);
    animator->SetTrigger(kShow);
    // A chest is set up again on each visit, so the old giggle loop is stopped before a new one
    // starts.
    Clean();
    idling_ = StartRoutine(Idle(delay));
}

Routine ChestVisual::Idle(float delay) {
    co_await wait::RealSeconds(delay);
    while (animator) {
        co_await wait::RealSeconds(timeBetweenLoop);
        // Checked again because the animator may have gone during the wait.
        if (animator) animator->SetTrigger(kGiggle);
    }
}

void ChestVisual::Open() {
    Clean();
    animator->SetTrigger(kOpen);
}

void ChestHidder::Set(const RewardInfo& reward) {
    if (text) text->text = std::to_string(reward.amount);
    if (!image) return;
    image->sprite = reward.sprite;
    image->color = kWhite;
}

void Chest::SetUp(float delay, ChestRoomView& view) {
    _chestRoomView = view;
    if (_chestHidder) _chestHidder->DestroyImmediately();
    Button& button = *object.Get<Button>();
    // Chests outlive a visit, so the handler added last time is taken off before it is added
    // again.
    button.onClick.Remove(this);
    button.onClick.Add(this, &Chest::OnClick);
    button.interactable = true;
    chestVisual->SetUp(delay);
    isOpen = false;
}

void Chest::OnClick() {
    if (isOpen || !_chestRoomView->keyArea->IsAKeyAvailable()) return;
    isOpen = true;
    _chestRoomView->UseAKey(*this);
}

void Chest::OpenChest(CoinPayout coins) {
    coins_ = std::move(coins);
    object.Get<Button>()->interactable = false;
    chestVisual->Open();
}

void Chest::ChestOpened() {
    using namespace Constants::Tracking::ChestRoom;
    HapticController::Instance()->DoHapticMedium();
    // This call fills `_content`, so it has to come before the lines that read it.
    _chestRoomView->OpenChest(*this);
    if (_content) ShowContent(*_content);
    Track(CRChestOpen, {{CRChestCoins, _content ? _content->amount : 0}});
}

void Chest::ShowContent(const RewardInfo& reward) {
    // An amount of 1 gets the single-prize card, and 2 or more the card with the number.
    _chestHidder = Instantiate(reward.amount < 2 ? chestHidderBig : chestHidderText, object);
    ChestHidder& card = *_chestHidder->Get<ChestHidder>();
    card.Set(reward);
    card.Open();

    const auto effect = ChestRoomCoinRewardEffect::Instance;
    if (!effect) return;
    effect->Show(std::exchange(coins_, {}), {0, 0, object.LocalPosition().z});
    effect->PlaySound(effect->openChestSound);
}

} // namespace quarn::Zorvik::Meta::RVModules
