#pragma once

#include "content/style/Node.h"

namespace quarn {

class mc;

/// The progress from this level to the next.
Node LevelBar(Node hud, mc& ball);
/// The score, and the pop-ups that add to it.
Node ScoreDisplay(Node hud, mc& ball);

} // namespace quarn
