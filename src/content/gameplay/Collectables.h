#pragma once

#include "content/style/Node.h"
#include "rewards/pickups/PickupSpawner.h"

namespace quarn::pickups {

/// Builds a floating pickup on the collectable's object, with the effect that it leaves behind and the
/// trigger that notices a miss. Returns the model.
Node Collectible(Collectable& collectable, PickupType type, std::string tag, MeshPtr mesh, Color glow);

} // namespace quarn::pickups
