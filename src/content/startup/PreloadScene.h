#pragma once

#include "content/style/Node.h"

namespace quarn {

/// The loading screen, and the services that stay for the whole session.
void BuildPreloadScene(Node scene);

} // namespace quarn
