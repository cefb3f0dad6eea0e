#pragma once

#include "content/style/Node.h"

namespace quarn {

/// How much of the bottom of the canvas the bar covers.
inline constexpr float kNavBarHeight = 230;

void BuildNavBarScene(Node scene);
/// A hand that keeps pointing down at whatever is beneath it.
Node PointingHand(Node parent);

} // namespace quarn
