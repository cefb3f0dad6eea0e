#pragma once

#include "framework/prefs/Constants.h"

/// The player's two switches. Each is on until it has been switched off.
namespace quarn::PlayerSettings {

inline bool IsSoundOn() {
    return Keys::QUARN_SOUNDS_ON.Get(1) == 1;
}
inline void ApplySound() {
    audio::SetListenerVolume(IsSoundOn() ? 1 : 0);
}
inline void ToggleSound() {
    Keys::QUARN_SOUNDS_ON.Set(!IsSoundOn());
    ApplySound();
}

inline bool IsVibrationOn() {
    return Constants::Vibration::c_VIBRATION_ID.Get(1) == 1;
}
inline void ToggleVibration() {
    Constants::Vibration::c_VIBRATION_ID.Set(!IsVibrationOn());
}

} // namespace quarn::PlayerSettings
