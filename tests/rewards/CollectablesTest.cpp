/*
 * Plays real levels to check the letters and keys picked up in a tower, and the chest room that
 * three keys open. Progress is read from preferences, the coin balance and the journal of events,
 * often across a relaunch, to show what is already saved when the game closes midway. Tests reach
 * the room either by winning levels until it opens or, faster, by losing level 12 with the keys
 * already in hand.
 */
#include "support/TowerTest.h"

#include "framework/services/CurrencyManager.h"
#include "rewards/chestroom/ChestRoomAdapter.h"
#include "rewards/chestroom/ChestRoomView.h"
#include "rewards/chestroom/Keys.h"
#include "rewards/letters/LetterCollection.h"

namespace {

constexpr const char* kRoomOn =
    R"({"WyxRemoteConfig": {"ChestRoom": true}, "WyxRaceModeRemoteConfig": {"RaceMode": false}})";

class CollectablesTest : public TowerTest {
protected:
    /// Loses level 12 with four keys in hand, and restarts into the room, which spends them as it goes.
    void EnterRoomByRestart() {
        Configure(kRoomOn);
        // Tower indexes start at zero, so index 11 below is level 12, and the last key is set to
        // come from the level before it. Entering alone spends nothing: the count is still 4 once
        // the room is open.
        Do("set Zorvik_Total_Collected_Key 4; set Zorvik_Last_Collected_Key_Level 11");
        StackPlain(11, {kDanger});
        Do("until button Restart 5; tap Restart; wait 0.6; expect event CROpen; expect pref "
           "Zorvik_Total_Collected_Key 4");
    }

    /// Pickups fall where chance puts them, so how many levels it takes to collect them is not fixed.
    void PlayUntil(const std::function<bool()>& condition) {
        Do("set WAS_SKINSHOP_VISITED 1; set raceNextTimeToAsk 99"); // nothing may hold the tower
        // There may be no ball while scenes change, hence the check before it is used.
        const auto isWon = [] { return mc::Instance() && Ball().isLevelFinished; };
        for (int level = 0; level < 10; ++level) {
            Do("until phase MAIN_MENU; steer win");
            // Stops at a win as well, because the condition may need a further level; the next
            // check tells the two apart.
            driver->RunUntil([&] { return condition() || isWon(); }, 60);
            if (condition()) return;
            Do("play 1; tap Play");
        }
        FAIL() << "not within ten levels";
    }

    void OpenThreeChests() { Do("tap Chest; tap Chest; tap Chest"); }

    // Adds up the coins that the journal gives for each opened chest, to compare with what the
    // balance gained.
    int CoinsRevealed() const {
        int sum = 0;
        for (const Data& chest : Journal("CRChestOpen"))
            sum += std::stoi(chest["CRChestCoins"].As<std::string>());
        return sum;
    }
};

TEST_F(CollectablesTest, AWordIsSpelledOverSeveralLevelsAndPays) {
    PlayUntil([] { return prefs::GetInt("Zorvik_Word_ID") == 1; });
    EXPECT_GE(*Base::currentLevel, 3);
    // Taken when the word is complete but before its coins have been counted in.
    const int before = CurrencyManager::GetCurrency();
    Do("steer off; wait 1.5; expect text DROP; expect event LetterCReward; expect pref "
       "Zorvik_Total_Collected_Letters 0");
    // The coins arrive bit by bit. After 1.5 seconds some of the 20 are there but not all, so the
    // relaunch interrupts the payment and must still leave exactly 20.
    EXPECT_THAT(CurrencyManager::GetCurrency() - before, testing::AllOf(testing::Gt(0), testing::Lt(20)));
    Do("relaunch");
    EXPECT_EQ(CurrencyManager::GetCurrency() - before, 20);
}

TEST_F(CollectablesTest, MissedPickupsComeBackLowerDownUntilTheTowerEnds) {
    for (const int rings : {1, 3, 30}) {
        Configure(kRoomOn);
        // A letter count of 99 is out of range and is expected to be back at 0 once the tower is
        // up.
        Do("set Zorvik_Total_Collected_Letters 99; set currentLevel 1; set currentMaxLevel 1; until phase "
           "MAIN_MENU");
        Restack(std::vector(rings, rings::Plain("Open", PlatformType::Easy, kOpen)));
        // Holds the ball still, so that nothing is collected before the count is checked.
        Ball().body->SetKinematic(true);
        Do("wait 0.6; expect pref Zorvik_Total_Collected_Letters 0");
        Ball().body->SetKinematic(false);

        // Heights at which a pickup has been seen. One that comes back lower adds a new height, so
        // the size of a set counts the places it appeared, and each new place must lie below the
        // ball.
        std::set<float> letters, keys;
        const auto look = [](std::set<float>& seen, const auto& pickups) {
            for (const auto& pickup : pickups)
                if (seen.insert(pickup->object.Position().y).second) {
                    EXPECT_LT(pickup->object.Position().y, Ball().object.Position().y);
                }
        };
        EXPECT_TRUE(driver->RunUntil(
            [&] {
                look(letters, scenes::FindAll<LetterPickUp>());
                look(keys, scenes::FindAll<ChestRoomKey>());
                return Ball().isLevelFinished;
            },
            20));
        // One ring has room for no pickup, three rings for exactly one place, and thirty for at
        // least three. The comparison rings == 3 gives 0 or 1 for the two short towers, and the
        // cap at 3 makes any larger count pass for the tall one.
        EXPECT_EQ(std::min<int>(letters.size(), 3), rings == 30 ? 3 : rings == 3);
        EXPECT_EQ(std::min<int>(keys.size(), 3), rings == 30 ? 3 : rings == 3);
    }
}

TEST_F(CollectablesTest, ThreeKeysOpenTheRoomBeforeTheWinAndNoThanksGoesOn) {
    Configure(kRoomOn);
    PlayUntil([] { return ChestRoomAdapter::Instance() && ChestRoomAdapter::Instance()->IsOpen(); });
    // Read while the room is still open, since the number is compared after leaving it.
    const int level = Base::LevelNumber();
    EXPECT_GE(level, 4);
    Do("expect event CROpen; wait 1; expect phase BONUSEND");
    OpenThreeChests();
    // The keys are used up by now, so this fourth tap must open nothing; the journal below still
    // has three chests. The refusal button appears later than the offer of more keys.
    Do("wait 1; tap Chest; expect button MoreKeys; expect no button NoThanks; until button NoThanks 3; tap "
       "NoThanks; expect phase SUCCESS");
    EXPECT_EQ(Journal("CRChestOpen").size(), 3u);
    Do(fmt::format("expect pref currentMaxLevel {}", level));
}

TEST_F(CollectablesTest, ClosingTheGameInTheRoomOfAWinKeepsTheLevelAndTheKeysLeft) {
    Configure(kRoomOn);
    PlayUntil([] { return ChestRoomAdapter::Instance() && ChestRoomAdapter::Instance()->IsOpen(); });
    const int level = Base::LevelNumber();
    // One of three keys is spent before the game closes, which leaves 2. The level must count as
    // won although the room was never left.
    Do("wait 1; tap Chest; wait 0.5; relaunch");
    Do(fmt::format("expect pref currentMaxLevel {}; expect pref Zorvik_Total_Collected_Key 2", level));
}

TEST_F(CollectablesTest, AllNineChestsPayExactlyTheirSum) {
    EnterRoomByRestart();
    const int before = CurrencyManager::GetCurrency();
    OpenThreeChests();
    // Three chests from the keys in hand and three from each of two videos make nine.
    for (int video = 0; video < 2; ++video) {
        Do("until button MoreKeys 2; tap MoreKeys; wait 3.5");
        OpenThreeChests();
    }
    driver->RunUntil([] { return !ChestRoomAdapter::Instance()->IsOpen(); }, 3);
    // Stops whatever is still animating, so the balance has to be right without any tween reaching
    // its end.
    tween::KillAll();
    Do("until phase MAIN_MENU 2");
    EXPECT_EQ(Journal("CRChestOpen").size(), 9u);
    EXPECT_EQ(CurrencyManager::GetCurrency() - before, CoinsRevealed());
    EXPECT_EQ(CoinsRevealed(), 325);
    Do("expect pref Zorvik_Total_Collected_Key 0");
}

TEST_F(CollectablesTest, AChestPaysAndTheKeysLeftAreKeptIfTheGameClosesInTheRoom) {
    EnterRoomByRestart();
    // Read before the tap, because opening the chest moves on to another reward.
    const int expected = CurrencyManager::GetCurrency() + ChestRoomAdapter::Instance()->NextReward()->amount;
    // Four keys at the door still open only three chests: after one tap 2 are left, not 3.
    Do("tap Chest; expect pref Zorvik_Total_Collected_Key 2; relaunch; expect pref "
       "Zorvik_Total_Collected_Key 2");
    EXPECT_EQ(CurrencyManager::GetCurrency(), expected);

    // Those of a video are kept as well.
    EnterRoomByRestart();
    Do("tap Chest; tap Chest; tap Chest; until button MoreKeys 2; tap MoreKeys; wait 3.5");
    Do("expect pref Zorvik_Total_Collected_Key 3; relaunch; expect pref Zorvik_Total_Collected_Key 3");
}

TEST_F(CollectablesTest, ASecondVisitStartsCleanAndAChestWithoutARewardOpensEmpty) {
    EnterRoomByRestart();
    const auto room = ChestRoomAdapter::Instance();
    Do("tap Chest; wait 2");
    room->defaultRewards.clear();
    int closes = 0;
    // Shows the room again without hiding it first, with a callback that counts how often it
    // closes.
    room->Show({room, [&] { ++closes; }});
    const int before = CurrencyManager::GetCurrency();
    Do("wait 0.6");
    // The chest opened on the first visit must leave no such object behind.
    EXPECT_TRUE(room->object.GetAllInChildren<Zorvik::Meta::RVModules::ChestHidder>().empty());
    OpenThreeChests();
    Do("wait 2");
    room->Hide();
    // Hiding a second time must not call the callback again, so closes stays at 1.
    room->Hide();
    // With the default rewards cleared, the three chests together pay the best reward and nothing
    // more.
    EXPECT_EQ(CurrencyManager::GetCurrency() - before, room->BestReward().amount);
    EXPECT_EQ(closes, 1);
}

} // namespace
