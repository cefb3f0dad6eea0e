#pragma once

#include "framework/base/View.h"
#include "framework/services/CurrencyManager.h"
#include "ui/kit/flyin/GenericRewardAnimator.h"

namespace quarn {

/// What a fly-in shows, and from where to where.
struct RewardAnimationData {
    Reward m_Reward;
    int m_Quantity = 0;
    /// The origin shares the animator's space.
    Ref<Object> m_OriginPosition, m_DestinationPosition;
};

/// Counts a won level's coins into the wallet while they fly to the counter, and then hides. It starts as it
/// was authored.
class WinCoinView final : public View<WinCoinView> {
public:
    /// To these come the coins picked up in the level.
    static constexpr int kLevelCoins = 50;

    /// The fly-in has ended.
    static inline Event<> OnWinCoinRewardOver;

    /// The running balance, and the amount won. Each may be absent.
    Ref<Text> m_CoinTxt, m_CoinTxtTMPro, gainText;
    Ref<ParticleSystem> m_CoinParticleSystem;
    RewardAnimationData m_RewardAnimationData;
    /// May be absent.
    Ref<GenericRewardAnimator> m_GenericRewardAnimator;

    /// From now on the level's coins are owed, whatever comes between the win and this screen.
    void EarnLevelCoins();
    void Show() override { Show(false); }
    void Show(bool isBonus);
    /// Without `forceShow` it counts and pays unseen.
    void ShowCustomReward(int amount, bool forceShow);

private:
    void OnCreate() override {}
    void Appear();
    void CountUp(CoinPayout payout);
    void WriteCoins(int coins);
    void StartFlyIn();
    void OnCoinArrived(ItemToAnimate& coin);
    void OnAllCoinsArrived(ItemToAnimate& last);

    std::optional<CoinPayout> levelCoins_;
    int customCoinsAmount = 0;
};

} // namespace quarn
