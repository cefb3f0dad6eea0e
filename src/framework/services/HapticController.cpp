/*
 * Plays a haptic only when the platform's interval since the last one played has passed and the
 * stored vibration setting, 1 by default, is 1.
 */
#include "framework/services/HapticController.h"

#include "framework/prefs/Constants.h"

namespace quarn {

void HapticController::OnCreate() {
    Persist();
    hapticInterval = device->platform == Platform::Android ? minHapticIntervalAndroid : minHapticIntervaliOS;
}

void HapticController::Play(Haptic haptic) {
    if (time::Now() < nextHapticTime || Constants::Vibration::c_VIBRATION_ID.Get(1) != 1) return;
    nextHapticTime = time::Now() + hapticInterval;
    haptics::Play(haptic);
}

} // namespace quarn
