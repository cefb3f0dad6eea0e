/*
 * Plays the game around the ball: bouncing, passing and smashing rings, pickups, reviving,
 * winning, the bonus run and turning the tower. A test either enters a real level or stacks rings
 * described by strings, lets the game run until the ball lands or a phase begins, and then
 * compares score, platform, phase, preferences and journal. The level index given to StackPlain
 * counts from zero and sets the points, so index 2 plays as level 3.
 */
#include "support/TowerTest.h"

#include "content/gameplay/Pickups.h"
#include "framework/flow/FSMManager.h"
#include "framework/localization/Localization.h"
#include "framework/services/CurrencyManager.h"
#include "gameplay/camera/MainCamera.h"
#include "gameplay/flow/GameManager.h"
#include "gameplay/theme/colorSchemen.h"
#include "rewards/skins/SkinManager.h"

namespace {

class BallTest : public TowerTest {
protected:
    /// Drags the tower as far as the finger counts in one frame, spread over `frames` frames, and lets go.
    void Flick(int frames) {
        const float pixels = Tower().maxRotSpeed;
        Do("press 60 500");
        for (int frame = 1; frame <= frames; ++frame)
            Do(fmt::format("move {} 500", 60 + pixels * float(frame) / float(frames)));
        // The release matches the last move when maxRotSpeed is 400, as 60 + 400 = 460; otherwise
        // letting go would itself add a turn.
        Do("release 460 500");
    }
};

GamePhase Phase() {
    return FSMManager::Instance()->CurrentPhase();
}

TEST_F(BallTest, ItBouncesSteadilyUnderAStillCameraAndLeavesABoundedTrailOfMarks) {
    EnterLevel(0);
    UntilItLands();
    const float floor = Ball().object.Position().y, camera = MainCamera::Instance()->object.Position().y;
    float peak = floor;
    int marks = 0;
    for (int frame = 0; frame < 30 * 60; ++frame) {
        Step();
        peak = std::max(peak, Ball().object.Position().y);
        // Keeps the largest number of marks seen at once, so a trail that overshoots for a single
        // frame is noticed too.
        marks = std::max(marks, int(Tower().startPlatform->GetAllInChildren<SpriteRenderer>().size()));
    }
    EXPECT_NEAR(peak - floor, 8.1, 0.15);
    EXPECT_NEAR(MainCamera::Instance()->object.Position().y, camera, 0.01);
    // The lower bound shows that marks do gather, the upper one that old marks go as new ones
    // come.
    EXPECT_THAT(marks, testing::AllOf(testing::Ge(20), testing::Le(22)));
    // Bouncing by itself must not start the game; that waits for the player.
    EXPECT_EQ(Phase(), GamePhase::MAIN_MENU);
}

TEST_F(BallTest, ItsPraiseIsInThePlayersLanguage) {
    device->language = "de";
    EnterLevel(0);
    // The fallback text also ends in an exclamation mark, so it has to be ruled out by name.
    for (const std::string& praise : Ball().awardMessages)
        EXPECT_THAT(Localized(praise),
                    testing::AllOf(testing::EndsWith("!"), testing::Ne("String not found!")))
            << praise;
    EXPECT_EQ(Localized(Ball().awardMessages[0]), "SUPER!");
}

TEST_F(BallTest, EachPassInARowEarnsOneLevelNumberMoreAndABounceResetsThat) {
    StackPlain(2, {kOpen, kOpen, kSolid, kSolid});
    UntilItLands();
    // At level 3 the first pass earns 3 and the second 6. Landing on ring 2 then puts the next
    // reward back to 3.
    EXPECT_EQ(mc::Score(), 3 + 6);
    EXPECT_EQ(Ball().currentPlatformId, 2);
    EXPECT_EQ(Ball().scoreInRow, 3);
    EXPECT_EQ(Phase(), GamePhase::GAME);
}

TEST_F(BallTest, ThreePassesSmashTheNextRingEvenOnDangerExceptOnABossLevel) {
    // Three passes at level 1 earn 1 + 2 + 3 = 6. Smashing a solid fourth ring adds 4, a danger
    // one adds 1, and on a boss level the danger ring kills with the score still at 6.
    for (const auto& [fourth, boss, survives, score] :
         {std::tuple{kSolid, false, true, 6 + 4}, {kDanger, false, true, 6 + 1}, {kDanger, true, false, 6}}) {
        Configure("{}");
        StackPlain(0, {kOpen, kOpen, kOpen, fourth, kSolid});
        // Set after stacking, on the ball of the newly made level.
        Ball().bossLevel = boss;
        UntilItLands();
        EXPECT_EQ(Ball().isActive, survives);
        // Survivors have gone through ring 3 and stand on ring 4; on the boss level the ball dies
        // on ring 3.
        EXPECT_EQ(Ball().currentPlatformId, survives ? 4 : 3);
        EXPECT_EQ(mc::Score(), score);
        if (!survives) continue;
        UntilItLands(); // on the next ring, not on a flying piece
        // Ring 4 lies at -60, and the ball rests 2.65 above it. A ball held up by a flying piece
        // would be higher.
        EXPECT_NEAR(Ball().object.Position().y, -60 + 2.65, 0.1);
    }
}

TEST_F(BallTest, ADeathOnTheSeamOfTwoDangerPartsCountsOnce) {
    // The middle eight of 24 parts are danger, and the ball comes down on the seam at their
    // centre, touching two in the same landing.
    StackPlain(0, {"========xxxxxxxx========"});
    int failures = 0;
    GameManager::Instance()->onLevelFail.Add(PersistentOwner(), [&] { ++failures; });
    UntilItLands();
    // The extra second leaves time for a second death to be counted, if there were one.
    Do("wait 1; expect phase FAILURE; expect pref FailsCount 1");
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(Journal("game_started").size(), 1u);
}

TEST_F(BallTest, AShieldTakesOneHitAndAFeverTakesAllForFiveSeconds) {
    // The shield gets the ball through ring 0, so it dies on ring 1. The fever carries it through
    // six rings before it runs out, and ring 6 ends the game.
    for (const auto& [pickup, smashed] : {std::pair{&pickups::Shield, 1}, {&pickups::Fever, 6}}) {
        Configure("{}");
        StackPlain(
            0, {kDanger, kDanger, kDanger, kDanger, kDanger, kDanger, kDanger, kDanger, kDanger, kDanger});
        Tower().Place(pickup(), 5, 0);
        // Each absorbed hit adds to the combo, which would soon smash by itself.
        Ball().bossLevel = true;
        Do("until phase FAILURE 9");
        EXPECT_EQ(Ball().currentPlatformId, smashed);
    }
}

TEST_F(BallTest, TheSkinOfManyColoursRecoloursItsMarkAlsoWhenAShieldTakesTheHit) {
    StackPlain(0, {kDanger, kSolid});
    SkinManager::Instance()->currentSkin = 10;
    Ball().Shield();
    SpriteRenderer& spot = *colorSchemen::Instance()->spot;
    // A known colour is put on the mark first, so that any recolouring shows as a difference.
    spot.color = Color{0.1f, 0.2f, 0.3f, 1};
    UntilItLands();
    EXPECT_TRUE(Ball().isActive);
    // The shield is used up by the danger ring, which proves that it was the shield that took this
    // hit.
    EXPECT_FALSE(Ball().isInShield);
    EXPECT_NE(spot.color, (Color{0.1f, 0.2f, 0.3f, 1}));
}

TEST_F(BallTest, ABoostSmashesFiveRingsEachWorthMoreAndItsPopUpsAddUpInOne) {
    StackPlain(1, {kDanger, kDanger, kDanger, kDanger, kDanger, kOpen, kSolid});
    // Starts the boost directly, without a pickup, for the five danger rings on top.
    Ball().Boost(5, mc::BoostStepDuration, FeverTypes::Default);
    // Each kind, the score and the praise, shows once at a time.
    std::map<std::string, int> mostShown;
    for (int frame = 0; frame < 48; ++frame) {
        Step();
        std::map<std::string, int> shown;
        for (const Ref<Object> popUp : Ball().canvas->Children()) ++shown[popUp->name];
        // Holds the highest count for each name over all frames, since two pop-ups side by side
        // for one frame would already be wrong.
        for (const auto& [name, count] : shown) mostShown[name] = std::max(mostShown[name], count);
    }
    // At level 2 the five rings earn 2 * 2 up to 2 * 6, which makes 40, the sum that the single
    // pop-up shows at the end.
    EXPECT_EQ(mc::Score(), 4 + 6 + 8 + 10 + 12);
    EXPECT_FALSE(Ball().isInBoost);
    EXPECT_THAT(mostShown, testing::ElementsAre(testing::Pair("Plus", 1), testing::Pair("Praise", 1)));
    Do("expect text +40");
}

TEST_F(BallTest, LeavingTheReviveBlockAlsoStepsOverTheRingThatItHides) {
    // Without the boost on reviving, the ball comes to rest on the block instead of smashing on
    // downwards.
    Configure(R"({"WyxCasualUIConfig": {"AddBoostOnRevive": false}})");
    StackPlain(0, {kOpen, kOpen, kDanger, kSolid});
    Do("until phase FAILURE 3; wait 0.5; tap Revive; until phase GAME 5");
    UntilItLands();
    // The ball died on ring 2, and the block stands in the place of ring 1 above it.
    EXPECT_EQ(Tower().Ring(1)->name, "ReviveBlock");
    EXPECT_EQ(Ball().currentPlatform->Parent(), Tower().Ring(1));
    Do("steer win");
    driver->RunUntil([] { return Ball().currentPlatformId != 1; }, 3);
    // The id goes from 1 straight to 3, because the danger ring 2 under the block is stepped over
    // as well.
    EXPECT_EQ(Ball().currentPlatformId, 3);
}

TEST_F(BallTest, AWinMovesProgressOnOnceAndAReplayLeavesTheHighestLevel) {
    EnterLevel(2);
    Do("set currentMaxLevel 7; key D; key D");
    Ball().Win(false, true);
    // Level 2 moves on to 3 once, however often the win is asked for, and the highest level stays
    // at 7 instead of dropping to the level just played.
    Do("expect pref currentLevel 3; expect pref currentMaxLevel 7; expect pref alreadyPlayedLevel 1");
    EXPECT_EQ(Journal("game_finished").size(), 1u);

    const int before = prefs::GetInt("sessionsCount");
    // Several askers in the same frame must lead to one restart, and so to one more session.
    for (int asker = 0; asker < 3; ++asker) GameManager::Instance()->RestartGame();
    Do("until no scene Gameplay 3");
    EXPECT_EQ(prefs::GetInt("sessionsCount"), before + 1);
}

TEST_F(BallTest, TheBonusRunMultipliesTheScoreAndIsNotLostByQuitting) {
    EnterLevel(0);
    Do("steer win; until event BonusEndCompleted 60");
    const Data landing = Journal("BonusEndCompleted").at(0);
    EXPECT_EQ(landing["BonusEnd_Score"].As<int>(), mc::Score() * landing["BonusEnd_Value"].As<int>());
    Do("until phase SUCCESS 2.6");
    // The best score takes the multiplied value, not the score from before the landing.
    EXPECT_EQ(prefs::GetInt("bestScore"), landing["BonusEnd_Score"].As<int>());

    Do("relaunch; until phase BONUSEND 60");
    driver->RunUntil([] { return Ball().bonusEndLevel; }, 20);
    // Quitting after the landing still counts the level as won, so the highest level goes from 1
    // to 2.
    Do("relaunch; expect pref currentMaxLevel 2");

    // Also as soon as it begins; and the level's coins are paid, once.
    Do("relaunch; until phase BONUSEND 60");
    // Read before the relaunch, because the coins of the level are paid by the start that follows
    // the quit.
    const int coins = CurrencyManager::GetCurrency();
    Do("relaunch; expect pref currentMaxLevel 3");
    EXPECT_GE(CurrencyManager::GetCurrency(), coins + 50);
    const int paid = CurrencyManager::GetCurrency();
    Do("relaunch; wait 3");
    // One more start must find nothing left to pay.
    EXPECT_EQ(CurrencyManager::GetCurrency(), paid);
}

TEST_F(BallTest, TheTowerFollowsTheFingerInTheSameFrameAndAFlingSpinsOn) {
    EnterLevel(0);
    Do("press 200 500; move 230 500");
    // No frame is awaited in between: 30 pixels to the right have to show as 20 degrees at once.
    EXPECT_NEAR(DeltaAngle(0, Tower().object.LocalEuler().y), -20, 0.01);
    Do("expect phase MAIN_MENU; release 230 500; wait 0.2");
    // A drag that has come to rest leaves no spin behind, so the angle still holds 0.2 s later.
    EXPECT_NEAR(Tower().currentAngle, -20, 0.01);

    Do("press 400 500; move 385 500; move 370 500; move 355 500; move 340 500; move 325 500; release 310 "
       "500");
    // Each move is 15 pixels to the left, which is 10 degrees at the rate seen above. The expected
    // speed works out as 240 * 55 / 60 = 220, positive since the finger now goes the other way.
    EXPECT_NEAR(Tower().currentAngleSpeed, 6 * 4 * 10 * (1 - 5.f / 60), 0.1);
    Do("expect phase GAME");
}

TEST_F(BallTest, AFlickAsFastAsTheFingerCountsMeetsTheDangerThatASlowTurnMeets) {
    // Danger lies past the gap that the ball is falling through; the safe piece beyond it would end the
    // fastest turn around the ball.
    for (const int frames : {1, 2, 10}) {
        Configure("{}");
        StackPlain(0, {"========........xxxx====", kSolid});
        const float ring = Tower().Ring(0)->Position().y;
        // Waits until the ball is inside the gap, less than 1.5 above the ring, where a turn can
        // bring the danger against its side.
        ASSERT_TRUE(driver->RunUntil([&] { return Ball().object.Position().y < ring + 1.5f; }, 5));
        // Holds the ball at this height, so that just the turn decides what it meets and not how
        // far it falls meanwhile.
        Ball().body->SetKinematic(true);
        Flick(frames);
        Do("wait 0.2");
        EXPECT_FALSE(Ball().isActive) << frames << " frames";
        EXPECT_EQ(Phase(), GamePhase::FAILURE) << frames << " frames";
    }
}

TEST_F(BallTest, AFlickAsFastAsTheFingerCountsTakesThePickupsThatASlowTurnTakes) {
    // Fevers lie at the ball's height a way round the tower on either side, so that the turn carries one
    // through the ball and leaves none where it stops.
    for (const int frames : {1, 3, 30}) {
        Configure("{}");
        StackPlain(0, {kSolid, kSolid});
        UntilItLands();
        // Lets the landing pass before the ball is frozen, and the fevers are then placed at the
        // height it has.
        Do("wait 0.2");
        Ball().body->SetKinematic(true);
        for (const float yaw : {60.f, 150.f, -150.f})
            Tower().Place(pickups::Fever(), Ball().object.Position().y, yaw);
        Flick(frames);
        Do("wait 0.1");
        // One frame takes the whole turn in a single leap, 30 frames take it in small steps; both
        // must pick up a fever on the way.
        EXPECT_TRUE(Ball().isInFever) << frames << " frames";
    }
}

TEST_F(BallTest, ABounceInTheSlowFrameThatLoadsTheLevelLeavesItsMark) {
    // Such a frame takes several physics steps, enough for the ball to land before the first update.
    driver->SetFrameSeconds(0.1f);
    Do("until phase MAIN_MENU 5");
    EXPECT_GT(Tower().startPlatform->GetAllInChildren<SpriteRenderer>().size(), 0u);
}

TEST_F(BallTest, BadLevelChoicesFallBackToAPlayableLevel) {
    Configure(R"({"WyxRemoteConfig": {"SagaMapLevelGroupIndex": 99},
                  "WyxThematicsLevelsConfig": {"FirstLevel": true, "FirstLevelGroupIndex": -4}})");
    // All three choices are unusable: -5 as level, 99 and -4 as groups. Each group is reported,
    // and the game still opens level 0 with a tower of rings.
    EnterLevel(-5);
    ExpectError("Level group 99 is out of range");
    ExpectError("Level group -4 is out of range");
    EXPECT_EQ(*Base::currentLevel, 0);
    EXPECT_GT(Tower().RingCount(), 5);

    // An index outside the pool gives an empty result and an error, not some other boost.
    EXPECT_FALSE(LevelGenerator::Instance->CreateBoost({.boostId = -1}));
    ExpectError("Error on Boosters pool index out of range");
}

TEST_F(BallTest, OneSeedGivesOneRun) {
    const auto run = [this](int seed) {
        Configure("{}", seed);
        // Random play for a while, so that anything that doesn't come from the seed has time to
        // change the state.
        Do("monkey 60");
        return driver->Execute("state")->json;
    };
    const std::string first = run(5);
    EXPECT_EQ(run(5), first);
    // Another seed must lead elsewhere; otherwise the equality above would also hold for a run in
    // which chance plays no part.
    EXPECT_NE(run(6), first);
}

} // namespace
