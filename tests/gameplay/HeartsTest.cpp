/*
 * Drops the ball onto danger rings under several life settings and checks how deep it gets, that
 * time comes back to full speed, and that a spare life revives it.
 */
#include "support/TowerTest.h"

#include "framework/flow/FSMManager.h"
#include "framework/flow/SceneLoader.h"

namespace {

class Hearts : public TowerTest {
protected:
    // Takes the inside of a JSON object; the braces around it are added here. Four danger rings
    // lie over a solid floor.
    void OverDanger(std::string_view config) {
        Configure(fmt::format(R"({{"WyxLifeSystemConfig": {{{}}}}})", config));
        StackPlain(2, {kDanger, kDanger, kDanger, kDanger, kSolid});
    }
};

TEST_F(Hearts, AllButTheLastTakeAHit) {
    const std::pair<const char*, int> cases[] = {
        {R"("EnabledForNormal": true)", 2},
        {R"("EnabledForBOSS": true)", 0},
        {R"("EnabledForNormal": true, "StartLives": -2147483648)", 0},
        {R"("EnabledForNormal": true, "StartLives": 500)", 4}};
    // The ring reached equals the hits survived: ring 2 after two smashed rings, or the floor,
    // ring 4, with lives to spare. The lowest int leaves no extra life, so the ball stops on ring
    // 0.
    for (const auto& [config, smashed] : cases) {
        OverDanger(config);
        Do("wait 6");
        EXPECT_EQ(Ball().currentPlatformId, smashed) << config;
        EXPECT_EQ(Ball().isActive, smashed == 4);
        EXPECT_EQ(time::Scale(), 1);
    }
}

TEST_F(Hearts, SlowMotionThatIsCutShortEnds) {
    // The unary plus turns both lambdas into plain function pointers, since the list needs a
    // single type.
    for (const auto cut : {+[] { tween::KillAll(); }, +[] { SceneLoader::Instance()->LevelOver(false); }}) {
        OverDanger(R"("EnabledForNormal": true)");
        ASSERT_TRUE(driver->RunUntil([] { return time::Scale() < 0.8f; }, 3));
        cut();
        Step(3);
        EXPECT_EQ(time::Scale(), 1);
    }
}

TEST_F(Hearts, ASpareLifeCountsDownToARevive) {
    StackPlain(2, {kOpen, kDanger, kSolid});
    FSMManager::Instance()->SetLife(true);
    // Still down after 2.8 s and back within another 0.4 s, the ball revives about 3 s after its
    // failure.
    Do("until phase FAILURE 3; wait 2.8");
    EXPECT_FALSE(Ball().isActive);
    Do("until phase GAME 0.4");
}

} // namespace
