#pragma once

#include "framework/Prelude.h"

namespace quarn {

/// Idle loops that draw the eye: a squash and stretch, a bob and a wobble. Each plays its beats and then
/// pauses. Switched off, the element goes back to its rest pose.
class QibPulse final : public Component {
public:
    bool scaleEnabled = true;
    /// Scales, not factors of the rest scale.
    float targetScaleX = 1.1f, targetScaleY = 1.15f;
    int scaleBeats = 2, totalScales = kForever;
    /// Of one way.
    float xScaleDuration = 0.2f, yScaleDuration = 0.25f;
    float interscaleDelay = 1;

    bool moveEnabled = true;
    float xOffset = 0, yOffset = 5;
    int moveBeats = 2, totalMoves = kForever;
    float moveDuration = 0.25f, intermoveDelay = 1;

    bool rotateEnabled = false;
    float zRot = 0;
    int rotBeats = 2, totalRots = kForever;
    /// Of a whole wobble.
    float rotDuration = 0.25f;
    float interrotDelay = 1;

    /// What the loops tween, and the two callbacks then show.
    float ScaleXTemp = 1, ScaleYTemp = 1, RotTemp = 0;

    void OnScaleUpdate();
    void OnRotUpdate();

private:
    void OnEnable() override;
    void OnDisable() override { ClearAllTweensAndTimers(); }
    void OnDestroy() override { ClearAllTweensAndTimers(); }

    void StartPulse(bool scaleOverride);
    void Init(bool scaleOverride);
    void StartScaleTween();
    void StartMoveTween();
    void StartRotTween();
    void ClearAllTweensAndTimers();

    Vec3 initialScale{1}, initialRotation{0};
    /// From the anchors, so that it holds when the screen changes shape.
    Vec2 initialPosition{0};
    Tween scaleChain, moveChain, rotChain;
    bool initialised = false;
};

} // namespace quarn
