#pragma once

#include <chrono>

namespace engine {

/// A measured frame time, or the whole number of steps that it is within jitter of.
float SnapFrameTime(float seconds);

/// Holds a loop to 60 frames a second, whatever the display does: much of the game's motion is per frame.
class FramePacer {
public:
    /// Sleeps until the next frame is due and returns the seconds that it stands for. When the display itself
    /// waits for about as long, the pacer keeps just ahead of it so that the two never fight.
    float Wait(bool displayKeepsPace);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point last_ = Clock::now();
    Clock::time_point due_ = last_;
};

} // namespace engine
