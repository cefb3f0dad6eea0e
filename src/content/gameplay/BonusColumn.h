#pragma once

#include "content/style/Node.h"

namespace quarn {

/// The finish line, and under it the platforms that multiply the score.
Template BonusColumn();

} // namespace quarn
