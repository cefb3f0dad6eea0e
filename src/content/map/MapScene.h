/*
 * Declares the one entry point that builds the map under a scene node.
 */
#pragma once

#include "content/style/Node.h"

namespace quarn {

void BuildMapScene(Node scene);

} // namespace quarn
