#pragma once

#include "content/gameplay/GameplayScene.h"

namespace quarn {

/// The words of "words.json", their letters in the tower, and the banner that spells them.
void AddLetters(const Stage& stage);

} // namespace quarn
