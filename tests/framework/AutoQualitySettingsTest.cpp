/*
 * Checks how the quality level follows from the remote record, and that a chosen level is also put
 * in force. Both tests compare the stored index with the expected one, then the settings in force
 * with the kLevels entry of that index, so a level that is merely stored fails.
 */
#include "support/EngineTest.h"

#include "framework/config/RemoteConfigsLoader.h"
#include "framework/performance/AutoQualitySettings.h"

using AutoQualitySettingsTest = EngineTest;

TEST_F(AutoQualitySettingsTest, TheRecordSetsTheLevelAtTheFirstFrameWhenOnOrAtZero) {
    struct Case {
        bool isOn;
        int asked, before, after;
    };
    // Off with 2 keeps the 3, on with 9 is held at 5, a 0 counts even when off, and -4 ends at 0.
    for (const auto [isOn, asked, before, after] :
         {Case{false, 2, 3, 3}, Case{true, 9, 0, 5}, Case{false, 0, 3, 0}, Case{true, -4, 3, 0}}) {
        SCOPED_TRACE(fmt::format("{} {}", isOn, asked));
        Launch();
        quarn::Remote::WyxAutoQualitySettingsConfig = {.AutoQualitySettings = isOn, .QualityLevel = asked};
        quality::SetLevel(before, true);
        CreateObject("Quality").Add<quarn::AutoQualitySettingsManager>();
        // Adding the manager must not touch the level yet; the change belongs to the frame that
        // Step runs.
        EXPECT_EQ(quality::Level(), before);
        Step();
        EXPECT_EQ(quality::Level(), after);
        EXPECT_EQ(quality::InForce(), quality::kLevels[after]);
    }
}

TEST_F(AutoQualitySettingsTest, SetQualityClampsAndAppliesTheExpensiveChanges) {
    for (const auto [asked, level] : {std::pair{7, 5}, {-1, 0}, {3, 3}}) {
        quarn::AutoQualitySettingsManager::SetQuality(asked);
        EXPECT_EQ(quality::Level(), level);
        EXPECT_EQ(quality::InForce(), quality::kLevels[level]);
    }
}
