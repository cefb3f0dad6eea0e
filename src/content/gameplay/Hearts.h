#pragma once

#include "content/gameplay/GameplayScene.h"

namespace quarn {

/// The hearts under the level bar, and the countdown of a spare life.
void AddHearts(const Stage& stage);

} // namespace quarn
