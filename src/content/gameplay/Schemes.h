#pragma once

#include "content/gameplay/GameplayScene.h"

namespace quarn {

/// The sky, the nine colour schemes of "schemes.json" and the manager of themes.
void AddSchemes(const Stage& stage);

} // namespace quarn
