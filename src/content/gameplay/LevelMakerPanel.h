#pragma once

#include "gameplay/levels/LevelAssets.h"

namespace quarn {

/// What the level builder opens in authoring mode. It is for designers, and so in English only.
Template LevelMakerPanel();
/// The recipes that it generates from, gentle to harsh.
std::vector<LevelTemplateAsset> LevelRecipes();

} // namespace quarn
