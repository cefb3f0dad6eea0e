#pragma once

#include "framework/base/Singleton.h"

namespace quarn {

class Base;
class mc;

/// Plays an attempt by itself: it spins the tower while anything solid lies under the ball, and stops it over
/// the first gap that comes, which the ball then falls through. The key P switches it on and off.
class AutoPlayer final : public ToolSingletonMB<AutoPlayer> {
public:
    bool autoPlayActive = false;
    /// How far below the ball the two probes look: past the top of a bounce, and short of the next ring until
    /// the ball has left the gap of the last, whose edges would otherwise turn into it.
    float raycastDistance = 10;
    /// How far to each side of the ball the outer probes start: a little beyond its edge, so that a gap that
    /// it stops over is wide enough to fall through. The third looks from the middle.
    float xSize = 1.3f;
    /// Degrees a second.
    float autoRotSpeed = 2500;
    /// When the middle of the falling ball comes this near what it is over, without a gap in sight, the bot
    /// stops the tower over the first safe part instead.
    float landingHeight = 6;
    /// Found at creation when not given.
    Ref<Base> levelBase;
    Ref<mc> character;

    /// Also hides the navigation bar.
    void ToggleAutoPlay();
    /// Either probe meets something that the ball would land on, with the tower turned on by `turn` degrees.
    bool IsOverSolid(float turn = 0) const { return Probe(turn).ground != Ground::Gap; }

private:
    enum class Ground { Gap, Safe, Danger };
    struct Sounding {
        Ground ground = Ground::Gap;
        /// From the ball's middle down to the nearest thing hit.
        float depth = 0;
    };
    Sounding Probe(float turn) const;

    void OnCreate() override;
    void OnUpdate() override;
    void Step();
};

} // namespace quarn
