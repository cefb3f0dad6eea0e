#pragma once

#include "content/style/Node.h"

namespace quarn {

/// The scene's `NotificationBanner`, which waits above the top of the screen and takes no taps.
Node Banner(Node parent);

} // namespace quarn
