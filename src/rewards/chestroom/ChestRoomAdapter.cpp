/*
 * Deals a shuffled list of rewards and tells the view what each chest holds. Show builds the list
 * before it opens the view, since the view reads the best reward from here at once. Rewards leave
 * from the front as animations end, and the view then decides whether the video offer or the
 * closing comes next. Hide is the way out for each of these paths and runs the stored callback.
 */
#include "rewards/chestroom/ChestRoomAdapter.h"

#include "framework/config/RemoteConfigsLoader.h"
#include "framework/helpers/Collections.h"
#include "framework/prefs/Progress.h"
#include "gameplay/levels/LevelManager.h"
#include "rewards/chestroom/ChestRoomView.h"

namespace quarn::Zorvik::Meta::RVModules {
namespace {

constexpr std::string_view kPlacement = "ChestRoom";
constexpr float kNoThanksDelay = 3;

} // namespace

bool ChestRoomAdapter::IsInAB() {
    // The highest level counts one up: with an appear level of 5, a highest level of 4 is enough.
    const WyxRemoteConfig& config = Remote::WyxRemoteConfig;
    return config.ChestRoom && progress::HighestLevel() + 1 >= config.ChestRoomAppearLevel &&
           LevelManager::instance->levelType == LevelType::NORMAL;
}

void ChestRoomAdapter::OnCreate() {
    if (Claim(s_instance, *this)) Hide();
}

void ChestRoomAdapter::Show(Action onClose) {
    _callback = std::move(onClose);
    _bestReward = defaultBestReward;
    _rewardsLeft = defaultRewards;
    // Added before the shuffle, so the best reward can turn up at any place in the list.
    _rewardsLeft.push_back(_bestReward);
    ExtensionMethodsList::Shuffle(&_rewardsLeft);

    object.SetActive(true);
    canvasGroup->interactable = true;
    tween::Fade(canvasGroup, 1, 0.5f);
    HideButtons();
    chestRoomView->OnOpen();
}

void ChestRoomAdapter::Hide() {
    tween::Kill(canvasGroup);
    canvasGroup->alpha = 0;
    canvasGroup->interactable = false;
    object.SetActive(false);
    // The callback is taken out of the field before it runs, so it runs once, and one that shows
    // the room again can store its successor.
    std::exchange(_callback, {})();
}

std::optional<RewardInfo> ChestRoomAdapter::NextReward(int skipped) const {
    // Rewards of chests still in animation remain in the list. With two of them under way, the
    // next tap skips 2 and gets the third entry.
    return skipped < std::ssize(_rewardsLeft) ? std::optional(_rewardsLeft[skipped]) : std::nullopt;
}

void ChestRoomAdapter::CollectReward() {
    if (!_rewardsLeft.empty()) _rewardsLeft.erase(_rewardsLeft.begin());
    chestRoomView->OnChestOpened();
}

void ChestRoomAdapter::ShowButtons() {
    // Stops a timer that is still running and hides the "no thanks" button, so its delay starts
    // afresh.
    HideButtons();
    rvButton->SetActive(true);
    Tarnmoss().OnRewardedVideoButtonShown(kPlacement);
    offering_ = StartRoutine(OfferNoThanks());
}

Routine ChestRoomAdapter::OfferNoThanks() {
    co_await wait::RealSeconds(kNoThanksDelay);
    noThanksButton->SetActive(true);
}

void ChestRoomAdapter::HideButtons() {
    offering_.Stop();
    rvButton->SetActive(false);
    noThanksButton->SetActive(false);
}

void ChestRoomAdapter::OnRVClicked() {
    const auto refill = [this](bool watched) {
        // Without a full view the buttons stay, so the player can try again or decline.
        if (!watched) return;
        HideButtons();
        chestRoomView->RefillKeys();
    };
    Tarnmoss().ShowRewardedVideo({this, refill}, kPlacement);
}

} // namespace quarn::Zorvik::Meta::RVModules
