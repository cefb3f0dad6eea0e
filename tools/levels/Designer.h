#pragma once

#include "gameplay/levels/LevelGenerator.h"

namespace quarn::levels {

/// The pickups, by `BoostData::boostId`.
enum class Pickup { Boost, Shield, Fever, Coin };

/// What is asked of one level.
struct Brief {
    std::string name;
    int length = 0;
    /// 0 is all beginner rings and 3 all hard ones. A level starts below its own and ends above it.
    float difficulty = 0;
    /// The pools of the special rings in it, in the order that they are met.
    std::vector<std::string> specials;
    /// The first two of them are of their gentlest pattern.
    bool isLesson = false;
    /// Rings of harmless spiral in its middle.
    int spiral = 0;
};

/// Writes a level with the authoring generator's building blocks.
LevelAsset Design(LevelGenerator& generator, const Brief& brief);

/// Turns rings, as little as it can, until a ball that falls through a gap meets no danger on the ring
/// below. `margin` is how many degrees either side of the gap's middle that holds for.
void MakeFair(LevelAsset& level, float margin);

/// Replaces the pickups: the powers evenly down the level, and a coin every so many rings.
void Sprinkle(LevelAsset& level, const std::vector<Pickup>& powers, int ringsPerCoin);

} // namespace quarn::levels
