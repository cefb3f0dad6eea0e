/*
 * Counts a chest's coins up on the room's counter and pays what is left of them when the count
 * completes; the flying coins are only decoration beside it.
 */
#include "rewards/chestroom/ChestRoomCoinRewardEffect.h"

#include "framework/services/HapticController.h"

namespace quarn {

void ChestRoomCoinRewardEffect::OnCreate() {
    Instance = this;
    GenericRewardAnimator::ItemGroupedCompleted.Add(this, [this](ItemToAnimate& coin) {
        // The event is shared by the animators, so coins that belong to another one are ignored.
        if (m_GenericRewardAnimator && m_GenericRewardAnimator->Owns(coin))
            HapticController::Instance()->DoHapticLight();
    });
}

void ChestRoomCoinRewardEffect::Show(const CoinPayout& coins, Vec3 origin) {
    // While an earlier chest is still being counted, this one counts on from where that will end.
    startCoin = tween::IsTweening(this) ? finalCoinCount : CurrencyManager::GetCurrency();
    // With a balance of 100 and 50 still being counted, a chest with 20 unpaid counts from 150 to
    // 170.
    finalCoinCount = SaturatingAdd(startCoin, coins.Unpaid());
    tween::Value(this, startCoin, finalCoinCount, 0.8f, [this](int count) { SetCoinText(count); })
        .Delay(0.3f)
        .OnStart(this, [this] { PlaySound(coinsDropSound); })
        .OnComplete(this, [coins] { coins.PayRest(); });

    // Without an animator the count and the payment still take place.
    if (!m_GenericRewardAnimator) return;
    const RewardAnimationData& flyIn = m_RewardAnimationData;
    m_GenericRewardAnimator->NewGenericRewardAnimation(flyIn.m_Reward, flyIn.m_Quantity, origin,
                                                       m_CoinTxt->object.Position(), 0);
}

} // namespace quarn
