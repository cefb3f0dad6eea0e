#pragma once

#include "content/style/Node.h"

// What floats in the ball's lane to be taken. A pickup's root is on the tower's axis, and at a yaw of 0 the
// thing itself is on the near side.
namespace quarn::pickups {

/// Hangs a trigger with this tag in the lane under `root`, with the mesh turning and bobbing as its first
/// child and a "Sparkle" that is played when it is taken as its second.
Node Floating(Node root, std::string tag, MeshPtr mesh, Color glow);

MeshPtr CoinMesh();

Template Boost();
Template Shield();
Template Fever();
Template Coin();

} // namespace quarn::pickups
