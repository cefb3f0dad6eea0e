#pragma once

#include "framework/prefs/PreferencesKeys.h"

/// How far the player is, as 0-based level indices. Whatever is stored, these read as an index to which small
/// numbers can be added without overflow.
namespace quarn::progress {

inline constexpr int kLastLevel = 1'000'000'000;

inline int LevelIn(PrefKey key) {
    return std::clamp(key.Get(), 0, kLastLevel);
}
/// The level that the next attempt plays.
inline int CurrentLevel() {
    return LevelIn(Keys::QUARN_CURRENT_LEVEL);
}
inline int HighestLevel() {
    return LevelIn(Keys::QUARN_CURRENT_MAX_LEVEL);
}

} // namespace quarn::progress
