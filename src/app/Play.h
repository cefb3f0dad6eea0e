#pragma once

#include "app/Launch.h"

namespace quarn {

/// Runs the game in a window until the player quits, and returns the exit code.
int Play(const Options& options, Opening opening = {});

} // namespace quarn
