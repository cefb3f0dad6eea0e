#pragma once

#include "content/style/Node.h"

namespace quarn {

struct ParallaxUIData;

/// A card in layers with its `ParallaxUIController`, hidden until it is set up.
Node ParallaxCard(Node parent);
/// A look for the card in the shades of two colours, still without sprites.
ParallaxUIData CardColors(Color frame, Color background);

} // namespace quarn
