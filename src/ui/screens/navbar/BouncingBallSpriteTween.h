/*
 * Keeps an object bouncing for ever, stretching it on the way up and squashing it near the top.
 * StartBouncing builds one looping sequence from a move and scale tweens, and the pause and resume
 * methods act on that sequence.
 */
#pragma once

#include "framework/Prelude.h"

namespace quarn {

/// The ball that bounces on the loading picture.
class BouncingBallSpriteTween final : public Component {
public:
    Ease bounceUpEase = Ease::OutQuad;
    float bounceUpTime = 1;
    float bounceHeight = 300;
    Vec3 bounceUpScale{0.85f, 1.2f, 1}, sustainScale{1.08f, 0.94f, 1}, fallScale{0.92f, 1.1f, 1};
    float slowToApexTime = 0.2f;
    float backToFallScaleTime = 0.2f;

    void StartBouncing() {
        // Rewinding before the kill puts the ball back on the ground; the move is relative, so a
        // restart in mid-air would otherwise bounce from there.
        sequence_.Rewind();
        sequence_.Kill();
        // Timed to finish at the apex: 1 - 0.2 starts it at 0.8 seconds. slowToApexTime must
        // therefore not exceed bounceUpTime.
        const Tween hang =
            tween::Scale(object, sustainScale, slowToApexTime).Delay(bounceUpTime - slowToApexTime);
        hang.OnComplete(this, [this] { tween::Scale(object, fallScale, backToFallScaleTime); });
        // The two yoyo loops are the way up and the way down, so each round ends where it began
        // and the endless repeat doesn't drift.
        sequence_ = tween::Sequence(this)
                        .Append(tween::LocalMoveY(object, bounceHeight, bounceUpTime)
                                    .Relative()
                                    .Eased(bounceUpEase)
                                    .Loops(2, Loop::Yoyo))
                        .Join(tween::Scale(object, bounceUpScale, kTakeOffSeconds))
                        .Join(hang)
                        .Loops(kForever);
    }
    void StartTween() { sequence_.Resume(); }
    void PauseTween() { sequence_.Pause(); }

private:
    static constexpr float kTakeOffSeconds = 0.05f;

    void OnFirstFrame() override { StartBouncing(); }

    Tween sequence_;
};

} // namespace quarn
