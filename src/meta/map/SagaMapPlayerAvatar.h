#pragma once

#include "framework/Prelude.h"

namespace quarn {

class SagaMapLevelObject;

/// The player's ball on the map. It bounces on the selected platform, and hops to a newly selected one.
class SagaMapPlayerAvatar final : public Component {
public:
    /// The part that bounces, and the parent of the model.
    Ref<Object> ballVisual, ballParent;
    MaterialPtr ballMat;
    Ref<Animator> ballAnimator;
    Ref<Object> fallbackBallSkin;
    Ref<SpriteRenderer> decalSprite;
    Ref<ParticleSystem> impactParticleSystem, splashParticleSystem;

    bool particlesOnBounce = true;
    bool splashOnBounce = true;
    bool screenShakeOnBounce = true;
    bool plateformOnBounce = true;
    bool decalOnBounce = true;
    bool hapticOnBounce = false;
    bool soundEffectOnBounce = true;
    bool useIngameBounceAnimation = true;
    bool useBallSkins = true;
    /// From a platform's origin to where the ball lands.
    Vec3 movementOffset{0, 1, 0.15f};

    Event<> bounceAction;
    Ref<SagaMapLevelObject> targetedLevelObject;

    void MoveToNewSelected(Ref<SagaMapLevelObject> target);
    void UpdateSkin();
    void UpdateDecalSpriteColor();

private:
    static constexpr float kBounceHeight = 1.5f;
    /// Of each half of a bounce, and of a hop.
    static constexpr float kFlightSeconds = 0.4f;
    static constexpr float kDecalAlpha = 0.5f;

    void OnCreate() override;
    void OnFirstFrame() override;

    void Rise();
    void Fall();
    void Land();
    void LeaveMark();

    Ref<Object> currentSkinObject;
    std::optional<int> lastSkinID;
};

/// A spin that dies down after each kick.
class SagaMapAvatarRandomRotate final : public Component {
public:
    Vec3 rotDirection{0};

    void ChangeRandomRot();

private:
    static constexpr float kDegreesPerSecond = 1000, kFriction = 2;

    void OnUpdate() override;
};

} // namespace quarn
