#pragma once

#include "framework/base/Singleton.h"

namespace quarn {

/// Measures the frame rate over a stretch of play, and remembers whether the device keeps up.
class FpsController final : public ToolSingletonMB<FpsController> {
public:
    bool IsFpsAdequate = false;
    Event<bool> Change;

    void OnSessionStart();
    void OnSessionEnd();
    void ApplyPendingChanges();

private:
    void OnCreate() override;
    /// A second one, from the bootstrap scene loaded again, leaves the first in place.
    void OnFirstFrame() override { Persist(); }
    void OnUpdate() override;

    bool isSessionRecording = false;
    float sessionDuration = 0;
    int sessionFrames = 0;
    int pendingQualityChange = 0;
};

} // namespace quarn
