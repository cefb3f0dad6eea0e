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

/// A boss level: blocks of a winding stair and plain rings of the difficulty's band, each closed by a gate
/// once the difficulty asks for one.
LevelAsset DesignBoss(LevelGenerator& generator, const std::string& name, float difficulty, int blocks);
/// A bonus level: harmless stairs that wind to and fro, each ending on a landing.
LevelAsset DesignBonus(LevelGenerator& generator, const std::string& name, int blocks, int stairLength);

/// Turns rings, as little as it can, until a ball that falls through the way down meets no danger on the
/// ring below, and one that falls through any other gap meets none either, unless the ring below lies far
/// enough down to leave time to turn clear of it.
/// `margin` is how many degrees either side of the way down's middle that holds for. A ring that no turn
/// makes fair gives way to another of its pool.
void MakeFair(LevelAsset& level, float margin);

/// The share of the level's ring cells that are danger.
float Danger(const LevelAsset& level);
/// Replaces the pickups: the powers evenly down the level, and a coin every so many rings within the reach of
/// each fever pickup, since only a running fever pays for coins.
void Sprinkle(LevelAsset& level, const std::vector<Pickup>& powers, int ringsPerCoin);

} // namespace quarn::levels
