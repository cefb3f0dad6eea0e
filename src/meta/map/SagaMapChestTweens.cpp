/*
 * Builds two chest animations out of tweens. The opening one resets the chest on activation, then
 * plays optional hops and the lid's opening as one sequence, and hands over to a callback at the
 * end. The waiting one loops a wobble from a stored rest pose. Both use relative moves, so each
 * has to start from its rest pose.
 */
#include "meta/map/SagaMapChestTweens.h"

#include "framework/services/HapticController.h"
#include "meta/map/SagaMapSoundManager.h"

namespace quarn {
namespace {

const Vec3 kStretched{0.9f, 1.3f, 0.9f}, kSquashed{1.2f, 0.8f, 1.2f};
const Vec3 kSway{10, -40, -10};

} // namespace

void SagaMapChestOpenningTween::OnEnable() {
    Close();
    sequence_ = tween::Sequence(this);
    if (!skipAnimation) AppendHops();
    AppendOpening();
    // The callback is taken out before it runs, so it may deactivate this chest or leave a new
    // callback behind.
    sequence_.OnComplete(this, [this] { std::exchange(onOpenAnimCompleted, {})(); });
}

void SagaMapChestOpenningTween::OnDisable() {
    sequence_.Kill();
    // The rays spin in tweens of their own, outside the sequence, so killing that does not stop
    // them.
    tween::Kill(Rays1);
    tween::Kill(Rays2);
}

// The same pooled chest opens again for a later level.
void SagaMapChestOpenningTween::Close() {
    object.SetLocalPosition(restPosition_);
    object.SetLocalScale(1);
    hinge->SetLocalEuler(Vec3{0});
    RayContainer->SetLocalScale(kHiddenScale);
}

Tween SagaMapChestOpenningTween::Lift(float direction, float beats, Ease ease) {
    return tween::LocalMoveY(object, direction * yMovementAmplitude, beats * timeFactor)
        .Relative()
        .Eased(ease);
}

void SagaMapChestOpenningTween::AppendHops() {
    for (int hop = 0; hop < 2; ++hop) {
        // Each hop rises and sinks by the same amplitude over 3 beats each, so the two hops take
        // 12 beats and end at the starting height.
        sequence_.Append(tween::Scale(object, kStretched, 3 * timeFactor).Eased(Ease::InQuad))
            .Join(Lift(1, 3, Ease::InSine));
        sequence_.Append(tween::Scale(object, kSquashed, 3 * timeFactor)).Join(Lift(-1, 3, Ease::OutSine));
    }
    sequence_.AppendCallback([this] { SpinRays(); });
}

void SagaMapChestOpenningTween::AppendOpening() {
    // The lid waits one beat and turns for 1.5, so it is still moving when the 2-beat stretch
    // ends. Smoke, coins and sound are tied to its start, not to the step's.
    const Tween lid =
        tween::LocalRotate(hinge, kOpenLid, 1.5f * timeFactor).Eased(Ease::OutBack).Delay(timeFactor);
    sequence_.Append(tween::Scale(object, kStretched, 2 * timeFactor).Eased(Ease::InOutBack))
        .Join(Lift(1, 2, Ease::InSine))
        .Join(lid.OnStart(this, [this] { Burst(); }))
        .Join(tween::Scale(RayContainer, 1, 0.25f).Eased(Ease::OutBack).Delay(0.1f));
    sequence_.Append(tween::Scale(object, 1, timeFactor).Eased(Ease::OutBack))
        .Join(Lift(-1, 3, Ease::OutSine))
        .Join(tween::Scale(RayContainer, kHiddenScale, 2).Eased(Ease::InSine));
}

void SagaMapChestOpenningTween::SpinRays() {
    tween::LocalRotate(Rays1, {0, 0, 720}, 10).Relative();
    tween::LocalRotate(Rays2, {0, 0, -720}, 10).Relative();
}

void SagaMapChestOpenningTween::Burst() {
    if (hapticOnOpenning) HapticController::Instance()->DoHapticHeavy();
    PlayMapSound(SagaMapSoundEffectType::ChestOpenning);
    smokeFX->Play();
    coinFX->Play();
}

void SagaMapChestTween::OnCreate() {
    restPosition_ = object.LocalPosition();
    restRotation_ = object.LocalRotation();
    restScale_ = object.LocalScale();
}

void SagaMapChestTween::OnEnable() {
    tween::DelayedCall(object, startDelay, [this] { Wobble(); }).Unscaled(false);
}

void SagaMapChestTween::Wobble() {
    // Deactivation can cut a swing anywhere, and relative tweens would then add to the leftover
    // offset.
    object.SetLocalPosition(restPosition_);
    object.SetLocalRotation(restRotation_);
    object.SetLocalScale(restScale_);
    // Each value is applied to the captured rotation, not to the current one, so the sway cannot
    // drift: 0.5 gives (5, -20, -5) degrees from rest.
    const auto sway = [this, rest = object.Rotation()](float amount) {
        object.SetRotation(Euler(kSway * amount) * rest);
    };
    for (const Tween swing : {tween::Scale(object, Vec3{scaleValue / -20, scaleValue, 0}, time / 2)
                                  .Relative()
                                  .Eased(Ease::OutBack),
                              tween::LocalMoveY(object, moveValue, time / 2).Relative(),
                              tween::Value(object, 0.f, 1, time, sway).Eased(Ease::InOutSine)})
        swing.Loops(kForever, Loop::Yoyo);
}

} // namespace quarn
