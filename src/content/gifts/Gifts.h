#pragma once

#include "content/style/Node.h"

// Two ready panels for a host that hands out rewards of its own. Each stays hidden until it is initialised.
namespace quarn {

/// With a `ChestPanelView`, which its host activates.
Node KeyChestPanel(Node canvas);
/// With a `DailyRewardPopupView`.
Node DailyRewardPopup(Node canvas);

} // namespace quarn
