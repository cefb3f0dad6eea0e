#pragma once

#include "content/style/Node.h"

namespace quarn {

struct Stage;

/// The manager that fills the debugger panel with the cheats' rows. It stays until the game quits.
void AddCheats(Node scene);
/// The bot of an attempt, which the key P and the auto-play cheat switch.
void AddAutoPlayer(const Stage& stage);

} // namespace quarn
