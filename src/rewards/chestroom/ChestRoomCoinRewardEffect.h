#pragma once

#include "framework/services/CurrencyManager.h"
#include "ui/screens/WinCoinView.h"

namespace quarn {

/// Flies a chest's coins to the room's counter, counts them up and pays them.
class ChestRoomCoinRewardEffect final : public Component {
public:
    static inline Ref<ChestRoomCoinRewardEffect> Instance;

    RewardAnimationData m_RewardAnimationData;
    /// May be absent.
    Ref<GenericRewardAnimator> m_GenericRewardAnimator;
    std::string openChestSound, openChestRoomSound, coinsDropSound;
    Ref<Text> m_CoinTxt;

    /// The origin is in the animator's space.
    void Show(int amount, Vec3 origin) { Show(CoinPayout(amount), origin); }
    void Show(const CoinPayout& coins, Vec3 origin);
    void PlaySound(std::string_view clip) { object.Get<AudioSource>()->PlayOneShot(clip); }
    void SetCoinText(double coins) { m_CoinTxt->text = fmt::format("{:02}", Saturate(coins)); }

private:
    void OnCreate() override;
    /// A room that closes pays what it was still counting.
    void OnDisable() override { tween::Kill(this); }

    int startCoin = 0, finalCoinCount = 0;
};

} // namespace quarn
