#pragma once

#include "engine/scene/Object.h"

namespace quarn {

/// The strip along the top of the screen, into which one notice at a time slides: another waits its turn, so
/// that no notice lies over another.
namespace notice_strip {

/// Whether a notice of another owner is in the strip now.
bool IsHeldByOther(const Object& owner);
/// Takes the strip for `seconds` of real time, or until the owner is gone.
void Hold(Object& owner, float seconds);

} // namespace notice_strip
} // namespace quarn
