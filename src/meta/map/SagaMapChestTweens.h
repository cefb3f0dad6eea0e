#pragma once

#include "framework/Prelude.h"

namespace quarn {

/// Opens a chest each time its object is activated: hops of anticipation, then the lid, rays and coins.
class SagaMapChestOpenningTween final : public Component {
public:
    /// The lid's angles when it is open.
    static inline const Vec3 kOpenLid{130, 0, 0};

    Ref<Object> hinge;
    /// The beat that most durations are multiples of.
    float timeFactor = 1;
    float yMovementAmplitude = 0.2f;
    Ref<Object> RayContainer, Rays1, Rays2;
    Ref<ParticleSystem> smokeFX, coinFX;
    bool hapticOnOpenning = true;
    /// Leaves out the hops.
    bool skipAnimation = false;
    /// Runs once, and is then forgotten.
    Action onOpenAnimCompleted;

private:
    static constexpr float kHiddenScale = 0.001f;

    void OnCreate() override { restPosition_ = object.LocalPosition(); }
    void OnEnable() override;
    void OnDisable() override;

    void Close();
    void AppendHops();
    void AppendOpening();
    Tween Lift(float direction, float beats, Ease ease);
    void SpinRays();
    void Burst();

    Sequence sequence_;
    Vec3 restPosition_{0};
};

/// The wobble of a chest that waits to be opened.
class SagaMapChestTween final : public Component {
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { tween::Kill(object); }
    void Wobble();

    float startDelay = 0, scaleValue = 0.1f, moveValue = 0.5f, time = 1;
    Vec3 restPosition_{0}, restScale_{1};
    Quat restRotation_;
};

} // namespace quarn
