/*
 * Follows bonus and boss levels from the schedule that places them, through the offer and the side
 * platform on the map, to their being won, declined or given up. Most steps are scripted commands
 * that wait for a button, phase or scene before acting, so their order matters. Selection on the
 * map is judged by the platforms' materials, and progress by the saved preferences.
 */
#include "support/GameTest.h"

#include "drive/Gameplay.h"
#include "framework/flow/SceneLoader.h"
#include "meta/exotic/ExoticLevelManager.h"
#include "meta/exotic/ExoticSchedule.h"
#include "meta/exotic/SagaMapLevelObjectDumb.h"
#include "meta/map/SagaMapView.h"
#include "support/Files.h"

namespace {

class ExoticLevels : public GameTest {
protected:
    ExoticLevels() {
        // Starts from the records of a shared configuration file; the schedule and locked platform
        // tests replace them with their own.
        Configure(Data::Parse(ReadFile(SOURCE_DIR "/config/everything.json"), "config")["records"].Dump());
        Do("set MissionOnboarded 1");
    }
    // Waits for the gameplay scene and a further second, so that the attempt read is the new
    // level's.
    void ExpectLevel(const char* type) {
        Do("until scene Gameplay 5; wait 1");
        EXPECT_EQ(drive::CurrentAttempt()->levelType, type);
    }

    /// The names of the map's platforms, and their side platforms', that look selected.
    static std::vector<std::string> GoldPlatforms() {
        // Level platforms are named by number plus one, so level index 10 reads "Level11"; side
        // platforms go by their object's name. Inactive platforms and absent side platforms are
        // left out. Returning a list lets a test show that exactly one is selected.
        std::vector<std::string> gold;
        const auto look = [&](const SagaMapLevelObject& platform, const std::string& name) {
            if (platform.object.IsActive() && platform.meshRenderer->material == platform.selectedMat)
                gold.push_back(name);
        };
        for (const auto platform : SceneLoader::Instance()->sagaMapView->allLevelObject) {
            look(*platform, fmt::format("Level{}", platform->levelObjectNumber + 1));
            for (const Ref<Object> side : {platform->bonusLevelPlatform, platform->bossLevelPlatform})
                if (side) look(*side->Get<SagaMapLevelObjectDumb>(), side->name);
        }
        return gold;
    }
};

TEST_F(ExoticLevels, TheScheduleFollowsItsStartAndSeparation) {
    using List = std::vector<int>;
    // Bonus and boss levels take turns. A start of 3 gives index 2 for the first bonus level, then
    // multiples of five: boss at 5, bonus at 10, boss at 15. A separation of zero or less yields
    // none, and neither does a start at the largest int, whose sums must not wrap round into the
    // range.
    const struct {
        int start, separation;
        List bonus, boss;
    } cases[] = {
        {10, 5, {10, 20}, {15, 25}}, {3, 5, {2, 10, 20}, {5, 15, 25}}, {10, 0}, {10, -3}, {INT_MAX, 1}};
    for (const auto& [start, separation, bonus, boss] : cases) {
        Configure(fmt::format(R"({{"WyxRemoteConfig": {{"BonusLevels": true, "BossLevels": true}},
            "WyxExoticLevelsRemoteConfig": {{"ExoticLevelsStart": {}, "ExoticLevelsSeparation": {}}}}})",
                              start, separation));
        EnterLevel(0);
        const ExoticSchedule schedule;
        for (const auto& [type, expected] : {std::pair{LevelType::ASRM, bonus}, {LevelType::BOSS, boss}}) {
            List found;
            for (int level = 0; level < 28; ++level) {
                // Compared before this level is added, as the count leaves out the level asked
                // about: with a bonus level at 10, it is 0 at 10 and 1 at 11.
                EXPECT_EQ(schedule.CountBefore(level, type), std::ssize(found));
                if (schedule.IsExoticGlobalSeparation(level, type)) found.push_back(level);
            }
            EXPECT_EQ(found, expected) << start << ", " << separation;
        }
    }
}

TEST_F(ExoticLevels, ADeclinedOfferHoldsTheTowerAndDoesNotComeAgain) {
    EnterLevel(10);
    // The drag would start a run if it reached the tower. A wait of 0 demands that the game is
    // still in the main menu right after it.
    Do("until button PlayBonus 3; drag 50 900 400 900 0.3; until phase MAIN_MENU 0; tap NoThanks; expect "
       "event AsmrLevelSkip");
    Do("relaunch; until phase MAIN_MENU; wait 1; expect no button PlayBonus");
}

TEST_F(ExoticLevels, AnOfferShowsItsFreeWayInEvenIfItWasHidden) {
    EnterLevel(10);
    Do("until button PlayBonus 3");
    const Ref<Object> offer = scenes::Find<ExoticLevelManager>()->bonusLevelPopup;
    // The button is hidden while the offer is off, so it is switching the offer on again that has
    // to bring the button back, and to report the error expected below.
    offer->SetActive(false);
    offer->Find("Panel/BonusPlayButtons/PlayBonus")->SetActive(false);
    offer->SetActive(true);
    Do("wait 0.5; tap PlayBonus; until button BonusLevel 3; expect error BonusPlayButtons");
}

TEST_F(ExoticLevels, ABonusLevelIsTakenUpFromItsSidePlatformAndWon) {
    EnterLevel(20);
    Do("until button PlayBonus 3; tap PlayBonus; wait 2; tap BonusLevel; wait 1; tap Play");
    ExpectLevel("ASRM");
    // The win moves the bonus counter on to 1 but leaves the main climb at index 20.
    Do(R"(steer win; until text "BONUS LEVEL" 5; expect pref CurrentBonusLevels 1; play 1; expect sound fanfare; expect pref currentMaxLevel 20)");
}

TEST_F(ExoticLevels, TakingUpAnOfferChoosesItsSidePlatformOnTheMap) {
    EnterLevel(10);
    Do("until button PlayBonus 3; tap PlayBonus; until button Play 3; wait 1");
    EXPECT_EQ(GoldPlatforms(), std::vector<std::string>{"BonusLevel"});
    // Tapping the main platform must take the selection away from the side one, and a second tap
    // on the side platform must give it back before Play.
    Do("tap Level11; wait 1");
    EXPECT_EQ(GoldPlatforms(), std::vector<std::string>{"Level11"});
    Do("tap BonusLevel; wait 1; tap Play");
    ExpectLevel("ASRM");
}

TEST_F(ExoticLevels, AWinThatOpensASidePlatformChoosesIt) {
    Do("set currentMaxOpennedChest 20");
    EnterLevel(9);
    // Winning index 9 opens index 10, where a bonus level is offered. Its platform is selected
    // without a tap, so Play leads straight into it.
    Do("play 1; wait 1");
    EXPECT_EQ(GoldPlatforms(), std::vector<std::string>{"BonusLevel"});
    Do("tap Play");
    ExpectLevel("ASRM");
}

TEST_F(ExoticLevels, ALockedSidePlatformRefusesATapAndKeepsTheSelection) {
    Configure(
        R"({"WyxCasualUIConfig": {"IsSagaMapMainMenu": true}, "WyxRemoteConfig": {"BossLevels": true}})");
    // Forgetting the earlier sounds ensures that the one expected comes from this tap. Index 14 is
    // the furthest level reached, hence Level15 stays selected.
    Do("set didSagaMapIntro 2; set currentMaxLevel 14; until button BossLevel 10; wait 2; forget sounds; tap "
       "BossLevel; wait 0.2; expect sound denied");
    EXPECT_FALSE(SceneLoader::Instance()->selectedBossLevel);
    EXPECT_EQ(GoldPlatforms(), std::vector<std::string>{"Level15"});
}

TEST_F(ExoticLevels, HeartsCarryABossLevelUntilItsSecondFailureGivesItUp) {
    EnterLevel(15);
    Do("until button PlayBoss 3; tap PlayBoss; wait 2; tap BossLevel; wait 1; tap Play");
    ExpectLevel("BOSS");
    // The first hit costs a heart and play goes on. The first failure still leaves the boss level
    // pending, at 1; only the failure after the revive sets it to 0.
    Do("steer lose; until sound heart_break; expect phase GAME; until phase FAILURE; expect pref BossLevels "
       "1");
    Do("until button Revive; tap Revive; until phase GAME; until phase FAILURE; steer off; expect pref "
       "BossLevels 0");
    Do("until button Restart; tap Restart; until phase MAIN_MENU");
    ExpectLevel("NORMAL");
    // Giving up returns the player to the normal level at index 15, where the boss level is
    // offered afresh.
    Do("expect pref currentLevel 15; until button PlayBoss 3");
}

} // namespace
