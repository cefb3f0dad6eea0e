#pragma once

#include "framework/base/Singleton.h"

namespace quarn {

class Base;
class mc;

/// Plays an attempt by itself: it spins the tower while anything solid lies under the ball, and stops it over
/// a gap, which the ball then falls through. The key P switches it on and off.
class AutoPlayer final : public ToolSingletonMB<AutoPlayer> {
public:
    bool autoPlayActive = false;
    /// How far below the ball the two probes look: past the top of a bounce, short of the next ring.
    float raycastDistance = 12;
    /// How far to each side of the ball the probes start.
    float xSize = 1;
    /// Degrees a second.
    float autoRotSpeed = 2500;
    /// Found at creation when not given.
    Ref<Base> levelBase;
    Ref<mc> character;

    /// Also hides the navigation bar.
    void ToggleAutoPlay();
    /// Either probe meets something that the ball would land on.
    bool IsOverSolid() const;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void Step();
};

} // namespace quarn
