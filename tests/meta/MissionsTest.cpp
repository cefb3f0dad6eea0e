/*
 * Plays bonus missions, the boosters they pay, and a second, endless chain of missions through
 * scripted commands, then checks the booster stock, the coins and the stored keys. The first
 * fixture enters an ordinary level with missions switched on, and its tests start missions from
 * the tab or force one by its id. The second writes a mission's event, index, target and count
 * straight into the preferences before the level is entered, so that the game loads a mission
 * already done or nearly done. Balances are mostly compared with a value read earlier in the test,
 * so the moment of that reading decides what is counted.
 */
#include "support/GameTest.h"

#include "content/missions/Missions.h"
#include "framework/prefs/PreferencesKeys.h"
#include "framework/services/CurrencyManager.h"
#include "gameplay/ball/mc.h"
#include "gameplay/boosters/BoostersManager.h"
#include "gameplay/levels/LevelManager.h"
#include "gameplay/tower/Base.h"
#include "meta/missions/MissionLevelScreenManager.h"
#include "meta/missions/MissionsManager.h"
#include "meta/singular/SingularMissionProgressView.h"

namespace {

// The ordinary level under the missions. Playing missions must leave it where it is, while winning
// it in the fallback test must raise the stored maximum to 12.
constexpr int kLevel = 11;

class Missions : public GameTest {
protected:
    /// In the menu of an ordinary level, with the introductions seen.
    void Begin(std::string_view moreSwitches = "", std::string_view prefs = "") {
        // The extra switches land inside the same JSON object, right after "Mission": true, so
        // they must be empty or begin with a comma. The doubled braces are literal ones for fmt.
        Configure(fmt::format(
            R"({{"WyxRaceModeRemoteConfig": {{"RaceMode": false}}, "WyxMissionConfig": {{"Mission": true {}}}}})",
            moreSwitches));
        Do("set MissionOnboarded 1; set didFirstMissionLevel 1");
        // Stored values go in before the level is entered, so that it starts with them, such as a
        // booster stock of 1.
        Do(prefs);
        EnterLevel(kLevel);
        Do("until button MissionsTab");
    }
    // Needs the menu with its tabs. It returns only once LeaveMission is there, so callers may
    // steer straight away.
    void Choose(int row) {
        Do(fmt::format("tap MissionsTab; until button Mission{0}; tap Mission{0}; until button LeaveMission",
                       row));
    }
    // The drag comes first because the booster's button is awaited only after it. The name must be
    // the button's own prefix: "Shield" taps ShieldBooster.
    void Use(std::string_view booster) {
        Do(fmt::format("drag 270 500 330 500 0.2; until button {0}Booster; tap {0}Booster", booster));
    }
    static int Held(BoosterType type) { return BoostersManager::Instance()->GetBoosterQuantity(type); }
    static bool IsInMission() { return LevelManager::instance->levelType == LevelType::MISSION; }
};

TEST_F(Missions, TheBotTakesEveryNeededGemOfEveryMission) {
    Begin(R"(, "OnFinishWinFS": false)");
    const MissionsDatas shipped = ReadMissions();
    // Without a lower limit, a list that came back empty would skip the loop and let the test
    // pass.
    ASSERT_GE(shipped.allMissions.size(), 9u);
    for (const MissionPtr& mission : shipped.allMissions) {
        SCOPED_TRACE(mission->missionName);
        // Read anew for each mission, because the rewards pile up over the loop and two missions
        // may pay the same booster.
        const int before = Held(BoosterFor(mission->rewardType));
        // Forcing the id goes round the tab's list, so the order and state of its rows do not
        // matter here. The id must be set before the load that uses it.
        MissionsManager::Instance()->forcedMissionUniqueID = mission->uniqueID;
        MissionsManager::Instance()->LoadForcedMission();
        Do(R"(until button LeaveMission; steer win; until text "MISSION COMPLETE!" 90; steer off)");
        // Checked before Continue is tapped: the reward must already be held when the completion
        // text shows.
        ASSERT_EQ(Held(BoosterFor(mission->rewardType)), before + mission->rewardQuantity);
        Do("until button Continue; tap Continue; until button MissionsTab");
    }
    EXPECT_EQ(*Base::currentLevel, kLevel);
}

TEST_F(Missions, AVideoMakesUpForMissedGemsAndPaysOnce) {
    // A goal of 99 gems keeps the win from completing the mission, which brings up CompleteMission
    // instead.
    Begin(R"(, "CollectibleObjectiveCount": 99)");
    Choose(1);
    Do("steer win; until button CompleteMission 90; steer off");
    // Nothing may be paid before the video has made up for the gems.
    EXPECT_EQ(Held(BoosterType::Shield), 0);
    Do(R"(tap CompleteMission; until text "MISSION COMPLETE!" 40)");
    // Runs the finishing action by hand after the mission is already complete. The stock must
    // still be 2 afterwards; a second payment would make it 4.
    MissionLevelScreenManager::Instance()->MissionFinishAction();
    EXPECT_EQ(Held(BoosterType::Shield), 2);
}

TEST_F(Missions, AnObjectiveOfNothingIsMet) {
    // With a goal of 0 the run must end in the completion text, not in the offer to make up for
    // missing gems.
    Begin(R"(, "CollectibleObjectiveCount": 0, "OnFinishWinFS": false)");
    Choose(1);
    Do(R"(steer win; until text "MISSION COMPLETE!" 90)");
}

TEST_F(Missions, AFailedMissionIsRevivedRestartedAndLeft) {
    Begin(R"(, "OnFailFS": false, "CustomReviveScreenOncePerLevel": false)");
    Choose(3);
    Do("steer lose; until button Revive 60; steer off; tap Revive; until button LeaveMission 40");
    EXPECT_TRUE(mc::Instance()->isActive);

    // Fails the revived run directly, without steering the ball into a trap again. Restart is
    // awaited next, and it must lead back into the mission, not into the ordinary level.
    mc::Instance()->Fail(false);
    Do(R"(until button Restart; tap Restart; until text "Gold Rush")");
    EXPECT_TRUE(IsInMission());

    // Leaving must also remove the stored Mission key.
    Do("until button LeaveMission; tap LeaveMission; until button MissionsTab; expect no pref Mission");
    EXPECT_FALSE(IsInMission());
    // The mission was failed, restarted and left but not won, so no booster may have been paid.
    EXPECT_EQ(Held(BoosterType::MidasHand), 0);
}

TEST_F(Missions, ARequestForNoMissionPlaysTheOrdinaryLevel) {
    Begin();
    // An id that belongs to no mission. The load must log an error and fall back to the ordinary
    // level.
    MissionsManager::Instance()->forcedMissionUniqueID = 12345;
    MissionsManager::Instance()->LoadForcedMission();
    Do(R"(until error "cannot be built")");
    EXPECT_FALSE(IsInMission());
    // More than ten rings show that a tower was really built after the error, and the win below
    // shows that it counts as progress, from 11 to 12.
    EXPECT_GT(Base::Instance()->RingCount(), 10);
    Do(fmt::format("play 1; expect pref currentMaxLevel {}", kLevel + 1));
}

TEST_F(Missions, TheTabStartsOverWhenAllAreDone) {
    Begin(R"(, "ShowCompleted": false)", "");
    // With completed missions hidden, finishing them all would leave the tab with no rows, so the
    // first one has to come back.
    MissionsManager::Instance()->CompleteAllMissions();
    Do("tap MissionsTab; until button Mission1 2");
}

TEST_F(Missions, EachBoosterWorksInAnOrdinaryLevel) {
    Begin("", "set BOOSTER_SHIELD_LAST_QUANTITY 1");
    Use("Shield");
    EXPECT_TRUE(mc::Instance()->isInShield);
    EXPECT_EQ(Held(BoosterType::Shield), 0);

    // Each Begin configures the game again, so the three boosters are tried one at a time, each
    // with a stock of one.
    Begin("", "set BOOSTER_FEVER_LAST_QUANTITY 1");
    Use("Fever");
    // This booster acts only while its gauge is held. After the release the ball must have come
    // down to platform 4 or further and the boost must be over.
    Do("wait 1.5; press FeverGauge; wait 1; release; wait 0.2");
    EXPECT_GE(mc::Instance()->currentPlatformId, 4);
    EXPECT_FALSE(mc::Instance()->isInBoost);

    Begin("", "set BOOSTER_MIDASHAND_LAST_QUANTITY 1");
    // Read after the level is entered and before the booster is used, so that only coins earned
    // with it in play count.
    const int coins = CurrencyManager::GetCurrency();
    Use("MidasHand");
    Do("steer win; wait 4");
    EXPECT_GT(CurrencyManager::GetCurrency(), coins);
}

TEST_F(Missions, AWonLevelTellsOfTheBoosterUsedInIt) {
    Begin("", "set BOOSTER_SHIELD_LAST_QUANTITY 1");
    Use("Shield");
    Do("steer win; until phase SUCCESS 90");
    // Must be an ASSERT: the lines below index the first entry, which needs to exist.
    ASSERT_EQ(Journal("game_finished").size(), 1u);
    EXPECT_TRUE(Journal("game_finished")[0]["powerup_used"].As<bool>());
    EXPECT_EQ(Journal("game_finished")[0]["powerup_type"].As<std::string>(), "Shield");
    EXPECT_EQ(Journal("powerup_used").size(), 1u);
}

class SingularMissions : public GameTest {
protected:
    // Runs before each test's body and turns the race off, because its invitation holds back the
    // mission's payment. A test that needs other settings calls Configure again.
    SingularMissions() { Configure(R"({"WyxRaceModeRemoteConfig": {"RaceMode": false}})"); }
};

TEST_F(SingularMissions, BeginOnLevelFour) {
    // Levels count from 0: entering 2 and winning once leads to 3, which the player sees as level
    // 4. No mission may be stored before that win.
    EnterLevel(2);
    Do(R"(wait 1; expect no pref SingularMissionCurrentMissionEvent; play 1; until button Play; tap Play)");
    Do(R"(until text "BOUNCE 50 TIMES"; steer win; wait 5; expect pref SingularMissionCurrentCount_BOUNCE_COUNT > 0)");
}

TEST_F(SingularMissions, PayOnceWhereverTheGameIsClosed) {
    // The delays close the game at different points of the payment. Since the count already equals
    // the target, 50 of 50, the mission is due as soon as the level is entered. Wherever the cut
    // falls, the index must end at 6 and the coins must rise by 75 once.
    for (const float seconds : {0.4f, 0.9f, 2.5f, 4.f}) {
        SCOPED_TRACE(seconds);
        Configure(R"({"WyxRaceModeRemoteConfig": {"RaceMode": false}})");
        Do(R"(set SingularMissionCurrentMissionEvent "BOUNCE_COUNT"; set SingularMissionCurrentMissionIndex 5)");
        Do("set SingularMissionTargetCount_BOUNCE_COUNT 50; set SingularMissionCurrentCount_BOUNCE_COUNT 50");
        EnterLevel(kLevel);
        const int coins = CurrencyManager::GetCurrency();
        Do(fmt::format("wait {}; relaunch; until phase MAIN_MENU; wait 5; expect pref "
                       "SingularMissionCurrentMissionIndex 6",
                       seconds));
        // Carried over from an earlier run, it pays what a first mission does.
        EXPECT_EQ(CurrencyManager::GetCurrency(), coins + 75);
    }
}

TEST_F(SingularMissions, AMissionPaysItsRewardOnlyInTheRunThatStartedIt) {
    for (const bool relaunches : {false, true}) {
        SCOPED_TRACE(relaunches);
        Configure(R"({"WyxRaceModeRemoteConfig": {"RaceMode": false}})");
        Do(R"(set SingularMissionCurrentMissionEvent "BREAK_PLATFORMS"; set SingularMissionCurrentMissionIndex 1)");
        Do("set SingularMissionTargetCount_BREAK_PLATFORMS 25; set "
           "SingularMissionCurrentCount_BREAK_PLATFORMS 25");
        // The second mission, at 25 of 25, is paid on entry, which moves the index from 1 to 2.
        EnterLevel(kLevel);
        // The third mission, one level to complete, starts here and is worth 75 + 2 × 25.
        Do(R"(wait 2; expect pref SingularMissionCurrentMissionEvent "COMPLETE_LEVELS"; play 1)");
        Do("expect pref SingularMissionCurrentCount_COMPLETE_LEVELS 1");
        if (relaunches) Do("relaunch");
        // Read only now, so that the second mission's reward and the won level's coins are already
        // in it and the difference is the third mission's reward alone.
        const int coins = CurrencyManager::GetCurrency();
        Do("until button Play; tap Play; until phase MAIN_MENU; wait 2; expect pref "
           "SingularMissionCurrentMissionIndex 3");
        EXPECT_EQ(CurrencyManager::GetCurrency(), coins + (relaunches ? 75 : 125));
    }
}

TEST_F(SingularMissions, PayOnlyOnceTheRaceInvitationHasGoneAndStayInSightWhenDone) {
    // Replaces the fixture's settings, so that the race is on again and its invitation appears.
    Configure("{}");
    Do(R"(set SingularMissionCurrentMissionEvent "BOUNCE_COUNT"; set SingularMissionCurrentMissionIndex 5)");
    Do("set SingularMissionTargetCount_BOUNCE_COUNT 50; set SingularMissionCurrentCount_BOUNCE_COUNT 50");
    EnterLevel(5);
    // The mission is complete, yet the index must stay at 5 while the invitation is open. It moves
    // to 6 only after the refusal.
    Do("until button Race 5; wait 3; expect pref SingularMissionCurrentMissionIndex 5");
    Do("tap NoThanks; wait 4; expect pref SingularMissionCurrentMissionIndex 6");

    // Done in play, the card shows so for the rest of the attempt, all of it on the screen.
    Configure(R"({"WyxRaceModeRemoteConfig": {"RaceMode": false}})");
    Do(R"(set SingularMissionCurrentMissionEvent "BOUNCE_COUNT"; set SingularMissionCurrentMissionIndex 5)");
    // Two bounces short of the target, so that the mission is completed during play and not on
    // entry.
    Do("set SingularMissionTargetCount_BOUNCE_COUNT 50; set SingularMissionCurrentCount_BOUNCE_COUNT 48");
    EnterLevel(5);
    Do("wait 1; steer win; wait 6");
    const Object& card = *SingularMissionProgressView::Instance->Container;
    ASSERT_TRUE(card.IsActive());
    EXPECT_GE(card.WorldRect().min.x, 0);
}

TEST_F(SingularMissions, TargetsDoubleUpToTheLargestNumber) {
    // The first target is 50 and doubles with each completion: 50 × 2 = 100 after one and 50 × 8 =
    // 400 after three. After 40 it would be about 5.5 × 10^13, more than an int holds, so it must
    // stop at the largest int and not wrap round.
    for (const auto& [completions, target] :
         {std::pair{1, 100}, {3, 400}, {40, std::numeric_limits<int>::max()}}) {
        Configure(R"({"WyxRaceModeRemoteConfig": {"RaceMode": false}})");
        // An event the game does not know makes it choose a mission afresh, and so work out the
        // target from the stored completions.
        Do(R"(set SingularMissionCurrentMissionEvent "NO_SUCH_EVENT")");
        Do(fmt::format("set SingularMissionProgress_BOUNCE_COUNT {}", completions));
        EnterLevel(kLevel);
        Do(fmt::format("wait 1; expect pref SingularMissionTargetCount_BOUNCE_COUNT {}", target));
    }
}

} // namespace
