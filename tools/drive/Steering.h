#pragma once

#include "drive/Route.h"

namespace quarn::drive {

/// A finger that drags the tower along a planned route, a frame at a time, whenever the ball is in play and
/// nothing covers the middle of the screen.
class Steering {
public:
    /// Nothing lifts the finger and leaves it off.
    void SetAim(std::optional<Aim> aim);
    std::optional<Aim> GetAim() const { return aim_; }
    bool IsGripping() const { return finger_.has_value(); }
    /// Before each frame.
    void Step();
    /// Makes way for another gesture.
    void Lift();

private:
    bool Grip();
    void Replan(const mc& ball);

    std::optional<Aim> aim_;
    std::optional<Vec2> finger_;
    std::deque<float> route_;
    int framesOnRoute_ = 0;
    float lastSpeed_ = 0;
    /// For giving up on a pickup that cannot be had.
    int ring_ = 0;
    double ringSince_ = 0;
};

} // namespace quarn::drive
