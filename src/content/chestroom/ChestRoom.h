#pragma once

#include "content/gameplay/GameplayScene.h"

namespace quarn {

/// The key in the tower, its ribbon and counter, and the room that three keys open.
void AddChestRoom(const Stage& stage);

/// The room itself: nine chests, three keys and the best reward.
Template ChestRoomPanel();

} // namespace quarn
