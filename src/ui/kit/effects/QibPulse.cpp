/*
 * Pulses an object's scale, position and rotation in up to three independent chains of tweens.
 * Enabling it first clears the earlier pulse, then records the object's present pose as the rest
 * pose, and starts the chains that are switched on. Scale and rotation are tweened in fields of
 * this component and copied to the object on each update of their chain, while the move acts on
 * the object directly.
 */
#include "ui/kit/effects/QibPulse.h"

namespace quarn {

void QibPulse::OnEnable() {
    // Has to precede Init, which would otherwise record a pose caught in mid-swing as the new rest
    // pose.
    ClearAllTweensAndTimers();
    StartPulse(false);
}

void QibPulse::StartPulse(bool scaleOverride) {
    Init(scaleOverride);
    if (scaleEnabled) StartScaleTween();
    if (moveEnabled) StartMoveTween();
    if (rotateEnabled) StartRotTween();
}

void QibPulse::Init(bool scaleOverride) {
    initialScale = scaleOverride ? Vec3{1} : object.LocalScale();
    initialPosition = object.AnchoredPosition();
    initialRotation = object.LocalEuler();
    initialised = true;
}

void QibPulse::StartScaleTween() {
    ScaleXTemp = initialScale.x;
    ScaleYTemp = initialScale.y;
    // The quicker axis starts late, so that the two peak together.
    const float slowest = std::max(xScaleDuration, yScaleDuration);
    const auto swing = [&](float QibPulse::*axis, float to, float seconds) {
        return tween::Field(this, axis, to, seconds)
            .Loops(scaleBeats * 2, Loop::Yoyo)
            .Delay((slowest - seconds) / 2);
    };
    scaleChain = tween::Sequence(this)
                     .Insert(0, swing(&QibPulse::ScaleXTemp, targetScaleX, xScaleDuration))
                     .Insert(0, swing(&QibPulse::ScaleYTemp, targetScaleY, yScaleDuration))
                     .AppendInterval(interscaleDelay)
                     .Loops(totalScales)
                     .OnUpdate(this, [this] { OnScaleUpdate(); });
}

void QibPulse::StartMoveTween() {
    const Tween bob = tween::AnchorMove(object, initialPosition + Vec2{xOffset, yOffset}, moveDuration);
    moveChain = tween::Sequence(this)
                    .Append(bob.Loops(moveBeats * 2, Loop::Yoyo))
                    .AppendInterval(intermoveDelay)
                    .Loops(totalMoves);
}

void QibPulse::StartRotTween() {
    RotTemp = initialRotation.z;
    const Sequence chain = tween::Sequence(this);
    const auto quarter = [&](float angle, Ease ease) {
        // Angles are absolute, not added to the initial one. A beat goes out and back twice, so a
        // rotDuration of 0.4 s gives four moves of 0.1 s.
        chain.Append(tween::Field(this, &QibPulse::RotTemp, angle, rotDuration / 4).Eased(ease));
    };
    for (int beat = 0; beat < rotBeats; ++beat) {
        quarter(zRot, Ease::OutSine);
        quarter(initialRotation.z, Ease::InSine);
        quarter(zRot, Ease::OutSine);
        quarter(initialRotation.z, Ease::InQuad);
    }
    rotChain = chain.AppendInterval(interrotDelay).Loops(totalRots).OnUpdate(this, [this] { OnRotUpdate(); });
}

void QibPulse::OnScaleUpdate() {
    // Only x and y are driven; z is read back, so that it keeps whatever value it has.
    object.SetLocalScale({ScaleXTemp, ScaleYTemp, object.LocalScale().z});
}

void QibPulse::OnRotUpdate() {
    object.SetLocalEuler({Vec2(object.LocalEuler()), RotTemp});
}

void QibPulse::ClearAllTweensAndTimers() {
    // Before the first Init there is no recorded pose, and restoring one would overwrite the
    // object's own.
    if (!initialised) return;
    tween::Kill(object);
    // The chains end before the pose is restored, as a live one would write over it.
    for (const Tween& chain : {scaleChain, moveChain, rotChain}) chain.Kill();
    object.SetLocalScale(initialScale);
    object.SetAnchoredPosition(initialPosition);
    object.SetLocalEuler(initialRotation);
    StopAllRoutines();
}

} // namespace quarn
