#pragma once

#include "framework/config/RemoteConfigsLoader.h"
#include "framework/helpers/Strings.h"

namespace quarn {

/// Switches a part that a screen may have been authored without.
inline void SetActiveIfAny(ObjectOf part, bool active) {
    if (part.Get()) part->SetActive(active);
}

/// A score or a balance, shortened while the leagues ask for that.
inline std::string DisplayNumber(int number) {
    return AbbrevationUtility::AbbreviateNumber(number, Remote::WyxLeagueConfig->Enabled &&
                                                            Remote::WyxLeagueConfig->AbbreviateNumbers);
}

} // namespace quarn
