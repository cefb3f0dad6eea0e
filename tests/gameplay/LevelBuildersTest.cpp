/*
 * Drives the level builders directly: the tower's own band builder, the generators that return
 * level groups, and the panel that feeds typed settings to a generator. The game enters a level
 * first, because the tower, the generator and its settings are taken from the running game.
 */
#include "support/TowerTest.h"

#include "gameplay/levels/LevelGeneratorUI.h"

namespace {

class LevelBuilders : public TowerTest {
protected:
    LevelBuilders() { Configure(R"({"WyxRemoteConfig": {"SagaMapLevelGroupIndex": -1}})"); }
    static LevelGenerator& Generator() { return *LevelGenerator::Instance; }
};

TEST_F(LevelBuilders, BandsAreSpacedByTheirKindAndARewardRunLeavesOneFinish) {
    EnterLevel(3);
    Tower().beginCount[90] = 8;
    Tower().easyCount[90] = 2;
    Tower().midCount[90] = Tower().hardCount[90] = 9;
    // Starting from zero makes the finish height the plain sum of the spacings: 30 + 52.5 + 54 +
    // 150 puts it at -286.5, and the main branch at -143.25 + 45 = -98.25.
    Tower().currentYOffset = 0;
    Tower().CreateLevel(120);

    EXPECT_EQ(Tower().RingCount(), 1 + 8 + 10 + 1);
    EXPECT_FLOAT_EQ(Tower().finishCoordY, -(2 * 15 + 3 * 17.5f + 3 * 18 + 10 * 15));
    EXPECT_EQ(std::ranges::count(Tower().platforms, "Finish", [](auto ring) { return ring->name; }), 1);
    EXPECT_FLOAT_EQ(Tower().mainBranch->Position().y, Tower().finishCoordY / 2 + 45);
}

TEST_F(LevelBuilders, GeneratorsNameAndShapeTheirLevels) {
    EnterLevel(0);
    Generator().numberOfLevels = 4;
    const LevelGroupAsset templated = Generator().GenerateLevelsFromTemplate();
    EXPECT_EQ(templated.levels[1].name, "Steady1");
    EXPECT_EQ(templated.levels[3].name, "Gentle3");

    const LevelGroupAsset legacy = Generator().GenerateLegacyLevels();
    EXPECT_EQ(legacy.levels[0].name, "Legacy_4");
    EXPECT_TRUE(legacy.levels[2].isBonus && !legacy.levels[3].isBonus);
    EXPECT_EQ(Generator().GenerateBossLevels().levels[0].platforms.size(), 65u);

    // With a single template left in the pool the generator returns an empty group and reports an
    // error, which has to be claimed afterwards.
    Generator()._pools[kAsmrStairPool].platforms.resize(1);
    EXPECT_TRUE(Generator().GenerateASMRLevels().levels.empty());
    ExpectError("at least two templates");
}

TEST_F(LevelBuilders, ThePanelRefusesWhatIsNoIntegerAndChecksItsInputs) {
    EnterLevel(0);
    auto& panel = *Instantiate(Generator().levelGeneratorSettings.UI).Get<LevelGeneratorUI>();
    panel.Init(Generator());
    // Only the first text is a whole number that fits an int. The fraction, the empty text and the
    // overflowing number must each leave the 3 in place.
    for (const char* typed : {"3", "3.5", "", "99999999999"})
        panel.totalLevelsInputField->onEndEdit.Raise(typed);
    EXPECT_EQ(panel.totalLevelsInputField->GetText(), "3");

    // The group name is still missing at the first tap, so it ends in an error. With a name
    // entered, the same button generates.
    Do("wait 1; tap UseTemplate");
    ExpectError("Incorrect Inputs");
    panel.groupNameInputField->onEndEdit.Raise("Trial");
    Do("wait 0.5; tap UseTemplate");
    EXPECT_EQ(Generator().fileNameStartAt, 3);
}

} // namespace
