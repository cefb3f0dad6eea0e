#pragma once

#include "content/style/Node.h"

namespace quarn {

struct Stage;

/// The world table, or the league's, on the success screen. It comes after the leagues.
void AddLeaderboard(const Stage& stage);

} // namespace quarn
