#include "rewards/letters/LatterCollectionBannerUI.h"

#include "framework/services/HapticController.h"
#include "framework/services/QuarnAnalyticsManager.h"
#include "framework/services/Tracking.h"
#include "ui/kit/panels/NoticeStrip.h"

namespace quarn {

void LatterCollectionBannerUI::OnCreate() {
    GenericRewardAnimator::ItemGroupedCompleted.Add(this, [this](ItemToAnimate& coin) {
        if (m_GenericRewardAnimator && m_GenericRewardAnimator->Owns(coin))
            HapticController::Instance()->DoHapticLight();
    });
}

void LatterCollectionBannerUI::ShowNotificationBanner(const std::string& wholeWord, int progress) {
    const bool isComplete = progress >= std::ssize(wholeWord);
    const int coins = isComplete && m_GenericRewardAnimator ? m_RewardAnimationData.m_Quantity : 0;
    StartRoutine(ShowInTurn(wholeWord, progress, CoinPayout(coins)));
}

Routine LatterCollectionBannerUI::ShowInTurn(std::string wholeWord, int progress, CoinPayout coins) {
    co_await wait::Until([this] { return !notice_strip::IsHeldByOther(object); });
    notice_strip::Hold(object, duration + movementSpeed);
    Slide(-distance);
    wordBg->text = wholeWord;
    word->text = wholeWord.substr(0, std::max(progress - 1, 0));

    const bool isComplete = progress >= std::ssize(wholeWord);
    StartRoutine(Spell(wholeWord.substr(0, progress), isComplete, std::move(coins)));
    Invoke(duration, [this] {
        Slide(distance);
        ShowChest(false, 0.05f);
    });
}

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
    while (coins.Unpaid() > 0) {
        co_await wait::Seconds(0.1f);
        coins.Pay(1);
    }
}

void LatterCollectionBannerUI::Slide(float by) {
    tween::LocalMove(this, kUp * by, movementSpeed).Blendable();
}

void LatterCollectionBannerUI::ShowChest(bool open, float fadeSeconds) {
    closedChest->SetActive(!open);
    openChest->SetActive(open);
    currency->alpha = open;
    tween::Fade(backgroundComplete, open, fadeSeconds);
}

} // namespace quarn
