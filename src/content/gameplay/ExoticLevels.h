#pragma once

#include "content/gameplay/GameplayScene.h"

namespace quarn {

/// The themes and ribbons of bonus and boss levels, the offers of them and the banners after them.
void AddExoticLevels(const Stage& stage);

} // namespace quarn
