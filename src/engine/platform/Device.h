#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Static.h"

#include <filesystem>

namespace engine {

enum class Platform { Desktop, Android, Ios };

/// What the game can know about where it runs. Tests may set any of it.
struct DeviceFacts {
    /// The game's part of the window, in pixels.
    Int2 screenSize{540, 960};
    float dpi = 160;
    Platform platform = Platform::Desktop;
    bool isEditor = false;
    bool isDebugBuild = false;
    /// A tag such as "en", "pt-BR" or "zh_CN".
    std::string language = "en";
    bool isOnline = true;
    /// Where the game may write; empty keeps everything in memory.
    std::filesystem::path dataFolder;
};

inline Static<DeviceFacts> device;

namespace screen {
inline Vec2 Size() {
    return Vec2(device->screenSize);
}
inline float Width() {
    return Size().x;
}
inline float Height() {
    return Size().y;
}
} // namespace screen

enum class Haptic { Light, Medium, Heavy, Selection, Success, Failure };

namespace haptics {

/// The window listens and rumbles, where there is something to rumble.
inline Event<Haptic> played;
inline void Play(Haptic haptic) {
    played.Raise(haptic);
}

} // namespace haptics
} // namespace engine
