/*
 * Follows a race from its invitation to its prize. Most tests store a race's state in the
 * preferences or set it on the manager, drive the game with commands, and then read back ranks,
 * times, coins or popups. The race is run by one manager in the level and another on the map, so
 * several tests cross between the two or relaunch to see that the stored state carries over.
 */
#include "support/GameTest.h"

#include "framework/prefs/PreferencesKeys.h"
#include "framework/services/CurrencyManager.h"
#include "meta/race/RaceModeManager.h"
#include "meta/race/RacePopups.h"

namespace {

class Races : public GameTest {
protected:
    void Accept() {
        EnterLevel(5);
        Do("until button Race; tap Race");
    }
    // Reads the stored time of the first opponent, not the one a manager holds, so it shows what
    // the next scene or launch will start from.
    static int SecondsLeft() { return prefs::GetInt("racersDatas_0_LevelTimeRemaining"); }
    // Takes a pointer to one of the flags of RaceLines, so the same loop collects start or finish
    // lines over levels 0 to 39.
    static std::vector<int> Lined(bool RaceLines::*line) {
        std::vector<int> levels;
        for (int level = 0; level < 40; ++level)
            if (RaceLines::At(level).*line) levels.push_back(level);
        return levels;
    }
};

TEST_F(Races, ANewRaceForgetsTheLastOnesRanksAtOnce) {
    Do("set racersDatas_2_Rank 1");
    Accept();
    // The fallback of -1 tells a rank reset to 0 from a key that is missing.
    EXPECT_EQ(prefs::GetInt("racersDatas_2_Rank", -1), 0);
}

TEST_F(Races, OpponentsLoseNoTimeBetweenTheLevelAndTheMap) {
    Accept();
    const int start = SecondsLeft();
    Do("wait 20; tap MapTab; until no scene Gameplay");
    // Twenty seconds played in the level must already be taken off when the map's manager takes
    // over, give or take one.
    EXPECT_NEAR(start - RaceModeSagaMapManager::Instance()->racersLevelTimeRemaining[0], 20, 1);
    Do("wait 1; tap PlayTab; until scene Gameplay; wait 1; tap MapTab; until no scene Gameplay");
    // Taken from the store after leaving the level, then compared with the level's manager once 30
    // seconds have passed on the map.
    const int onMap = SecondsLeft();
    Do("wait 30; tap PlayTab; until scene Gameplay; wait 0.1");
    EXPECT_NEAR(onMap - RaceModeManager::Instance()->racersLevelTimeRemaining[0], 30, 1);
}

TEST_F(Races, RanksGoInFinishingOrderAndAReplayIsNoStep) {
    Accept();
    RaceModeManager& race = *RaceModeManager::Instance();
    // The second and fourth opponents each have one level left, with 3 and 1 seconds to go. Both
    // finish within the wait of 4 seconds, the fourth first, so they take ranks 2 and 1 before the
    // player arrives.
    race.playerLevelRemaining = 2;
    race.racersLevelRemaining = {4, 1, 4, 1};
    race.racersLevelTimeRemaining = {99, 3, 99, 1};
    // The first win takes the player from 2 levels left to 1. After the relaunch the maximum is
    // raised to 20, so the next win replays an old level and must leave the 1 as it is.
    Do("wait 4; key D; set currentMaxLevel 9; relaunch");
    Do("until phase MAIN_MENU; set currentMaxLevel 20; wait 0.1; key D");
    EXPECT_EQ(Keys::RACE_PLAYER_LEVEL_REMAINING.Get(), 1);

    // This win is a real step and finishes the race in third place. The two opponents still on
    // their way share out ranks 4 and 5.
    Do("relaunch; until phase MAIN_MENU; wait 0.1; key D");
    EXPECT_EQ(Keys::RACE_PLAYER_RANK.Get(), 3);
    EXPECT_THAT(RaceModeManager::Instance()->racersRank, testing::ElementsAre(4, 2, 5, 1));
}

TEST_F(Races, ThePrizeIsPaidOnceHoweverItsScreenEnds) {
    const std::string second = "set raceJustFinished 1; set racerData_PlayerRank 2";
    // A start time that cannot be read must end the race and pay the smallest prize, 25, instead
    // of leaving it running for good.
    const std::string expired = R"(set raceInProgress 1; set raceStartTime "noon")";
    const std::string doubled = "tap Double; until no button Double; wait 4; ";
    // Each case holds what is stored, what is tapped and the coins due. Second place pays 200, or
    // 400 when doubled, even if the player goes to the map or the game closes while the doubling
    // is under way. A rank out of range pays 25.
    const std::tuple<std::string, std::string, int> cases[] = {
        {second, "tap Continue", 200},
        {second, "relaunch; until button Continue; tap Continue", 200},
        {second, doubled + "wait 3", 400},
        {second, doubled + "tap MapTab; until no scene Gameplay", 400},
        {second, doubled + "wait 0.1", 400},
        {"set raceJustFinished 1; set racerData_PlayerRank -4", "tap Continue", 25},
        {expired, "wait 1", 25},
        {expired, doubled + "wait 3", 50}};
    for (const auto& [stored, taps, coins] : cases) {
        SCOPED_TRACE(stored + "; " + taps);
        Configure("{}");
        // Every case ends in a relaunch, so the coins are counted from what was saved, and the
        // prize screen must not come back to pay again.
        Do(stored + "; until button Double; wait 1;" + taps + "; relaunch; until phase MAIN_MENU; wait 1");
        Do("expect no button Double");
        // Compares with the starting balance, so each round depends on Configure having begun from
        // fresh data.
        EXPECT_EQ(CurrencyManager::GetCurrency(), CurrencyManager::kStartingBalance + coins);
    }
}

TEST_F(Races, EveryoneStandsOnTheStepOfTheirRank) {
    Do("set raceJustFinished 1; set racerData_PlayerRank 2");
    // The opponents' ranks are 3, 1, 4 and 5, which leaves 2 for the player. The index goes up
    // inside the call, so both keys of one round name the same opponent.
    for (int racer = 0; const int rank : {3, 1, 4, 5})
        Do(fmt::format(R"(set racersDatas_{0}_Rank {1}; set racersDatas_{0}_Name "Rival{0}")", racer++,
                       rank));
    Do("until button Double");
    const RaceModePopupEnd& podium = *RaceModeManager::Instance()->endPopupPodium;
    const auto standing = [&](int place) {
        return podium.placeParent.at(place)->GetInChildren<Text>()->text;
    };
    // Places count from 0, so the step at 0 belongs to rank 1, held by Rival1.
    EXPECT_EQ(standing(0), "Rival1");
    EXPECT_EQ(standing(1), "You");
    EXPECT_EQ(standing(2), "Rival0");
    EXPECT_EQ(podium.racersName[0]->text, "Rival1");
}

TEST_F(Races, OnlyTheFirstIsFreeAndAnIntervalOfZeroOffersNone) {
    Configure(R"({"WyxRaceModeRemoteConfig": {"FreeRaceMode": false}})");
    // With the free try used up, the race is offered for a video, and it may be stored as in
    // progress only after the video, not on the tap.
    Do("set raceDatas_didFreeTry 1");
    EnterLevel(5);
    Do("until button RaceForVideo; tap RaceForVideo; expect no pref raceInProgress; wait 5");
    Do("expect pref raceInProgress 1");

    // An interval of 0 must mean no invitation, not one at every level.
    Configure(R"({"WyxRaceModeRemoteConfig": {"RaceModeAskLevelCountOnRefused": 0}})");
    EnterLevel(5);
    EXPECT_FALSE(RaceModeManager::Instance()->GetPopupStatus());
}

TEST_F(Races, TheInvitationWaitsForAnOfferAndForTheTabs) {
    Configure(R"({"WyxRemoteConfig": {"BonusLevels": true}, "WyxMissionConfig": {"Mission": true},
                  "WyxLeagueConfig": {"Enabled": true}})");
    Do("set MissionOnboarded 1");
    EnterLevel(10);
    // Another offer is open first; the invitation may come only once that has been refused.
    Do("wait 1; expect no text RACE; tap NoThanks; until button Race 1");
    // Each tab must cover the invitation and the other tab's page. Back on the play tab the
    // invitation has to return.
    Do("tap LeagueTab; expect no text RACE; tap MissionsTab; expect no text RACE; expect no text LEAGUES");
    Do("tap LeagueTab; expect no text MISSIONS; tap PlayTab; until button Race 1");
}

TEST_F(Races, TheMapMarksTheNextInvitationOrElseTheRace) {
    EnterLevel(5);
    EXPECT_THAT(Lined(&RaceLines::start), testing::ElementsAre(5, 10));
    // Once the next invitation is put off to level 10, the mark at level 5 must go. Accepting a
    // race then replaces the invitation marks with its own start at 5 and finish at 9.
    Keys::RACE_NEXT_TIME_TO_ASK.Set(10);
    EXPECT_THAT(Lined(&RaceLines::start), testing::ElementsAre(10));
    Do("until button Race; tap Race");
    EXPECT_THAT(Lined(&RaceLines::start), testing::ElementsAre(5));
    EXPECT_THAT(Lined(&RaceLines::finish), testing::ElementsAre(9));
}

} // namespace
