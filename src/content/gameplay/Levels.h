#pragma once

#include "content/style/Node.h"

namespace quarn {

/// Offers every file of "levels/" as a `LevelGroupAsset` resource, to be read when it is first played.
void ProvideLevelGroups();

/// The selector, with its lists of groups, and the builder, with its pools and pickups.
void AddLevelBuilders(Node scene);

} // namespace quarn
