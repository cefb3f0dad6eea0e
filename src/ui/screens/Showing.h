#pragma once

#include "framework/helpers/NumberText.h"

namespace quarn {

/// Switches a part that a screen may have been authored without.
inline void SetActiveIfAny(ObjectOf part, bool active) {
    if (part.Get()) part->SetActive(active);
}

} // namespace quarn
