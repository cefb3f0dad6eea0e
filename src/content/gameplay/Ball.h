#pragma once

#include "content/style/Node.h"

namespace quarn {

class mc;

/// The ball, resting at this height, with its shadow, effects and sounds and the pool of its splash marks.
mc& AddBall(Node scene, float floorY);

} // namespace quarn
