#include "support/EngineTest.h"

#include "framework/performance/FpsController.h"

using FpsControllerTest = EngineTest;

TEST_F(FpsControllerTest, OnlyAMeasurementThatLastedChangesTheVerdict) {
    auto& probe = CreateObject("Probe").Add<quarn::FpsController>();
    for (const int frames : {0, 30}) {
        probe.OnSessionStart();
        Step(frames);
        probe.OnSessionEnd();
        probe.ApplyPendingChanges();
        EXPECT_EQ(probe.IsFpsAdequate, frames > 0);
        EXPECT_EQ(prefs::GetInt("FpsController_qualityLevel", -1), frames > 0 ? 1 : -1);
    }
}
