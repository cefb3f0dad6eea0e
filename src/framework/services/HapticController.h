#pragma once

#include "framework/base/Singleton.h"

namespace quarn {

/// The one way to vibrate. It obeys the player's switch, and drops requests that come too close together.
class HapticController final : public ToolSingletonMB<HapticController> {
public:
    float minHapticIntervaliOS = 0.01f;
    float minHapticIntervalAndroid = 0.2f;

    void DoHapticLight() { Play(Haptic::Light); }
    void DoHapticMedium() { Play(Haptic::Medium); }
    void DoHapticHeavy() { Play(Haptic::Heavy); }
    void DoHapticSelection() { Play(Haptic::Selection); }
    void DoHapticSuccess() { Play(Haptic::Success); }
    void DoHapticFailure() { Play(Haptic::Failure); }

private:
    void OnCreate() override;
    void Play(Haptic haptic);

    float hapticInterval = 0;
    double nextHapticTime = 0;
};

} // namespace quarn
