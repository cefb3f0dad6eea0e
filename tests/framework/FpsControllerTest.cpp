/*
 * Checks that the probe gives a verdict only for a session in which game time passed, both in its
 * flag and in the stored preference.
 */
#include "support/EngineTest.h"

#include "framework/performance/FpsController.h"

using FpsControllerTest = EngineTest;

TEST_F(FpsControllerTest, OnlyAMeasurementThatLastedChangesTheVerdict) {
    auto& probe = CreateObject("Probe").Add<quarn::FpsController>();
    // Frames while the clock stands still last no time at all.
    for (const auto [frames, timeScale] : {std::pair{0, 1.f}, {30, 0.f}, {30, 1.f}}) {
        time::SetScale(timeScale);
        probe.OnSessionStart();
        Step(frames);
        probe.OnSessionEnd();
        probe.ApplyPendingChanges();
        const bool lasted = frames > 0 && timeScale > 0;
        EXPECT_EQ(probe.IsFpsAdequate, lasted);
        EXPECT_EQ(prefs::GetInt("FpsController_qualityLevel", -1), lasted ? 1 : -1);
    }
}
