#pragma once

#include "framework/Prelude.h"

namespace quarn {

/// Scatters coins and flies them to a target. It brings a counter of its own for screens that have none.
class RewardedCoinAnimation final : public Component {
public:
    Template coinTemplate;
    Ref<Object> targetTransform;
    /// The most coins that are drawn.
    int maxAmount = 50;
    float randomRadius = 200;
    /// Seconds of the scatter, the pause and the flight.
    float delay1 = 0.2f, interval = 0.4f, delay2 = 0.4f;
    Ref<Object> extraCoinDisplay;
    Ref<Text> coinText;

    /// The callback runs after a fixed time, and outlives this scene if its owner does.
    void Animate(int amount, Action callback);
    /// It leaves again by itself.
    void ShowExtraCoinDisplay();
    void HideExtraCoinDisplay(bool animate);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void FlyCoin(Vec3 target);
    void Bump();
    Tween SlideDisplay(Vec2 from, Vec2 to);
    float Duration() const { return delay1 + interval + delay2; }

    Vec2 _defaultCoinPosition{0}, _hiddenCoinPosition{0};
};

/// Pays what the publisher's services grant. Both of their currencies are coins.
class BriveltonRewardedInterstitialCallbacks final : public sdk::RewardedInterstitialCallbacks {
public:
    Ref<RewardedCoinAnimation> coinAnimation;

    void AddSoftCurrency(int amount) override;
    void AddHardCurrency(int amount) override { AddSoftCurrency(amount); }
    int GetSoftCurrency() override;
    int GetHardCurrency() override { return GetSoftCurrency(); }
};

} // namespace quarn
