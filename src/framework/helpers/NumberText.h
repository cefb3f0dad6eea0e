#pragma once

#include "framework/config/RemoteConfigsLoader.h"
#include "framework/helpers/Strings.h"

namespace quarn {

/// Long numbers are abbreviated only while the leagues are on and ask for it.
inline bool AbbreviatesNumbers() {
    return Remote::WyxLeagueConfig->Enabled && Remote::WyxLeagueConfig->AbbreviateNumbers;
}

/// A score or a balance as the player reads it.
inline std::string NumberText(int number) {
    return AbbrevationUtility::AbbreviateNumber(number, AbbreviatesNumbers());
}

} // namespace quarn
