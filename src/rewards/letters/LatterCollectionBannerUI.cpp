/*
 * Queues a banner that first shows the word as it was before the latest letter, then adds that
 * letter and, for a finished word, opens the chest and pays coins. ShowNotificationBanner fixes
 * all the values when it is called; the notice's callback then starts Spell, which awaits Pay. The
 * payout travels along that path by move, so one routine at a time holds it.
 */
#include "rewards/letters/LatterCollectionBannerUI.h"

#include "framework/services/HapticController.h"
#include "framework/services/QuarnAnalyticsManager.h"
#include "framework/services/Tracking.h"

namespace quarn {

void LatterCollectionBannerUI::OnCreate() {
    TheNotice();
    GenericRewardAnimator::ItemGroupedCompleted.Add(this, [this](ItemToAnimate& coin) {
        if (m_GenericRewardAnimator && m_GenericRewardAnimator->Owns(coin))
            HapticController::Instance()->DoHapticLight();
    });
}

Notice& LatterCollectionBannerUI::TheNotice() {
    // Made on first use, so a call that comes before OnCreate finds a notice too.
    if (!notice_) notice_ = object.GetOrAdd<Notice>();
    return *notice_;
}

void LatterCollectionBannerUI::ShowNotificationBanner(const std::string& wholeWord, int progress) {
    const bool isComplete = progress >= std::ssize(wholeWord);
    // The payout is zero for an unfinished word or without an animator.
    const int coins = isComplete && m_GenericRewardAnimator ? m_RewardAnimationData.m_Quantity : 0;
    Notice& notice = TheNotice();
    notice.Clear();
    notice.place = object.AnchoredPosition() - Vec2{0, distance};
    notice.fadeSeconds = movementSpeed;
    // The coins are owed from now on, whether or not the banner gets its turn before the scene ends.
    notice.Show(duration,
                [this, wholeWord, progress, isComplete, coins = std::make_shared<CoinPayout>(coins)] {
                    ShowChest(false, 0);
                    wordBg->text = wholeWord;
                    // For CAT and progress 2 this shows C, and Spell turns it into CA. The max
                    // keeps progress 0 from passing -1 to substr, which would take the whole word.
                    word->text = wholeWord.substr(0, std::max(progress - 1, 0));
                    StartRoutine(Spell(wholeWord.substr(0, progress), isComplete, std::move(*coins)));
                });
}

// The parameters are taken by value because the routine goes on after its caller has returned.
Routine LatterCollectionBannerUI::Spell(std::string collected, bool isComplete, CoinPayout coins) {
    co_await wait::Seconds(0.75f);
    word->text = collected;
    audio::Play(isComplete ? "reward" : "pop");
    if (!isComplete) co_return;

    ShowChest(true, 0.25f);
    Track(Constants::Tracking::LetterCollection::LetterCReward);
    if (m_GenericRewardAnimator) co_await Pay(coins);
}

Routine LatterCollectionBannerUI::Pay(CoinPayout coins) {
    co_await wait::RealSeconds(0.3f);
    const auto& [reward, quantity, origin, destination] = m_RewardAnimationData;
    m_GenericRewardAnimator->NewGenericRewardAnimation(reward, quantity, origin->LocalPosition(),
                                                       destination->Position(), 0);
    // One coin is paid each tenth of a second, so 10 owed take about a second, independently of
    // when the flying coins land.
    while (coins.Unpaid() > 0) {
        co_await wait::Seconds(0.1f);
        coins.Pay(1);
    }
}

void LatterCollectionBannerUI::ShowChest(bool open, float fadeSeconds) {
    closedChest->SetActive(!open);
    openChest->SetActive(open);
    // The bool becomes an alpha of 0 or 1.
    currency->alpha = open;
    tween::Fade(backgroundComplete, open, fadeSeconds);
}

} // namespace quarn
