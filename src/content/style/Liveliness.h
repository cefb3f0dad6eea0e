#pragma once

#include "content/style/Node.h"

// How the vocabulary puts the kit to use. Screens scale and move the same objects as they please, so each of
// these gives way to them.
namespace quarn {

/// Shrinks while the control on it is held, and springs back.
Node Pressing(Node control);
/// Bounces open whenever it comes into sight, be it activated or faded in.
Node BouncingOpen(Node panel);
/// A raised button beats while it can be pressed. What really moves is its "Face".
Node Pulsing(Node button);

} // namespace quarn
