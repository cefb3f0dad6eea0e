#pragma once

#include "content/style/Node.h"

namespace quarn {

class Base;

/// Offers every file of "levels/" as a `LevelGroupAsset` resource, to be read when it is first played.
void ProvideLevelGroups();

/// The selector, with its lists of groups, and the builder, with its pools and pickups.
void AddLevelBuilders(Node scene);
/// Gives the tower the template lists and the count tables that it builds levels from by itself.
void StockProceduralBuilder(Base& tower);

} // namespace quarn
