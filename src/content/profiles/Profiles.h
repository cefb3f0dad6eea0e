#pragma once

#include "content/style/Node.h"

namespace quarn {

/// The services that invent rivals and find the player's country. They outlive their scene.
void AddProfiles(Node scene);
/// An image in the shape of the flags.
Node Flag(Node parent, float width);

} // namespace quarn
