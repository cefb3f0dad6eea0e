#pragma once

#include "framework/base/Singleton.h"

namespace quarn {

/// Absorbs one danger hit. The emblem shows only until the ball wears the shield.
class ShieldBoostManager final : public ToolSingletonMB<ShieldBoostManager> {
public:
    Ref<Object> fx;
    float fxDuration = 1;

    void UseBooster();

private:
    void VisualEffect();
};

/// Hands the player a gauge that boosts the ball for as long as it is held.
class MegaFeverBoostManager final : public SingletonMB<MegaFeverBoostManager> {
public:
    Ref<Object> fx, boosterButtonUI;
    float fxDuration = 1;

    void UseBooster();
    /// Takes the gauge away for the rest of the attempt.
    void Hide();

private:
    void OnCreate() override;
    void VisualEffect();
};

/// The gauge. It drains while it is held, and what is left can be used later.
class MegaFeverBoosterButtonUI final : public Component, public PressHandler {
public:
    Ref<Object> container;
    Ref<Image> fill, rays;
    /// The share of the gauge that a second of holding uses.
    float speed = 0.5f;
    /// It then returns to `destination` when let go.
    bool followFinger = false;
    Ref<Object> destination;
    /// Of its return, and half of its leaving.
    float duration = 0.4f;

    void StartBoost();
    void EndBoost();

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnPointerDown(const PointerEvent&) override { StartBoost(); }
    void OnPointerUp(const PointerEvent&) override { EndBoost(); }

    Tween filling_;
    bool active = false;
};

} // namespace quarn
