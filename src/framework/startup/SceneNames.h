/*
 * Names scenes for code that loads them by string, as `CheckAndStartCorrectScene` does.
 */
#pragma once

namespace quarn {

inline constexpr const char* kPreloadScene = "Preload";
inline constexpr const char* kSagaMapScene = "SagaMap";
inline constexpr const char* kGameplayScene = "Gameplay";
inline constexpr const char* kNavBarScene = "NavBar";

} // namespace quarn
