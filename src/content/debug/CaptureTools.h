#pragma once

#include "content/gameplay/GameplayScene.h"

namespace quarn {

/// The capture options, which the debugger panel opens, and the key that makes pictures for the stores.
void AddCaptureTools(const Stage& stage);

} // namespace quarn
