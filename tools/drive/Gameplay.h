#pragma once

#include <optional>
#include <string>

namespace quarn::drive {

/// What the driver can see of an attempt.
struct Attempt {
    std::string phase, levelType;
    int score = 0;
    /// The ring that the ball is at, and how many the level has.
    int ring = 0, rings = 0;
    float ballY = 0;
    bool isBallInPlay = false;
};

/// Nothing outside gameplay.
std::optional<Attempt> CurrentAttempt();

} // namespace quarn::drive
