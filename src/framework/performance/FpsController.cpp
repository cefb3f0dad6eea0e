/*
 * Averages the frame rate over a session, keeps the verdict pending and commits it only in
 * ApplyPendingChanges, so that listeners hear of a change at a moment the caller picks.
 */
#include "framework/performance/FpsController.h"

namespace quarn {
namespace {

constexpr float kLowerFps = 30, kUpperFps = 55;
constexpr std::string_view kQualityKey = "FpsController_qualityLevel";

} // namespace

void FpsController::OnCreate() {
    IsFpsAdequate = prefs::GetInt(kQualityKey) == 1;
}

void FpsController::OnUpdate() {
    if (!isSessionRecording) return;
    sessionDuration += time::Delta();
    ++sessionFrames;
}

void FpsController::OnSessionStart() {
    isSessionRecording = true;
    sessionDuration = 0;
    sessionFrames = 0;
    log::Info("Start recording FPS session");
}

void FpsController::OnSessionEnd() {
    isSessionRecording = false;
    // A session in which no time passed has no average, and the division below needs a positive
    // duration.
    if (sessionDuration <= 0) return;
    const float fps = float(sessionFrames) / sessionDuration;
    // From 30 to 55 FPS an earlier verdict stands: 1200 frames in 30 seconds make 40 FPS and
    // change nothing.
    if (fps < kLowerFps) pendingQualityChange = -1;
    if (fps > kUpperFps) pendingQualityChange = 1;
    log::Info("End recording FPS session; result: {} FPS, {}", fps, pendingQualityChange);
}

void FpsController::ApplyPendingChanges() {
    if (pendingQualityChange == 0) return;
    const bool wasAdequate = std::exchange(IsFpsAdequate, pendingQualityChange > 0);
    prefs::SetInt(kQualityKey, IsFpsAdequate);
    prefs::Save();
    // The event is raised only when the verdict flips, so a repeated call is silent.
    if (wasAdequate == IsFpsAdequate) return;
    Change.Raise(IsFpsAdequate);
    log::Info("FPS status changed to: IsFpsAdequate = {}", IsFpsAdequate);
}

} // namespace quarn
