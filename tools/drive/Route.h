#pragma once

#include "framework/Prelude.h"

#include <deque>

namespace quarn {
class mc;
}

namespace quarn::drive {

enum class Aim { Win, Lose };

/// Works out, from the colliders round the ball, how to turn the tower until the ball's next contact: the
/// degrees for each coming frame, positive to bring what is at a higher yaw under the ball. To win it goes
/// as deep as it safely can, presses a switch when it cannot, and with `wantsPickups` would rather bounce
/// again than fall past one.
std::deque<float> PlanRoute(const mc& ball, Aim aim, bool wantsPickups);

} // namespace quarn::drive
