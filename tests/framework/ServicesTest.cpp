/*
 * Tests the services in the running game: remote records, the wallet, owed coins and haptics. Text
 * commands given to Do wait, restart the game and check preferences, while direct calls set up
 * what the commands can't. Several tests restart the game midway, because what must hold is that
 * nothing is fetched, paid or lost twice.
 */
#include "support/GameTest.h"

#include "framework/config/RemoteConfigsLoader.h"
#include "framework/flow/SceneLoader.h"
#include "framework/services/CurrencyManager.h"
#include "framework/services/HapticController.h"
#include "framework/startup/PlaneModeController.h"

namespace {

using ServicesTest = GameTest;

TEST_F(ServicesTest, RecordsAreFetchedOnceAndOutliveASecondStart) {
    Configure(R"({"WyxLifeSystemConfig": {"StartLives": 5}, "WyxHighAngleCameraConfig": {"Angle": 1},
                  "WyxAppRatingConfig": {"OverrideTarnmossSettings": true, "MinimumGamesPlayed": 77}})");
    EnterLevel(0);
    const auto loader = Remote::Instance();
    SceneLoader::Instance()->ReloadGame("test");
    Do("until scene Preload 1; until phase MAIN_MENU 2; wait 4");

    // The second start must find the first loader again instead of leaving two side by side.
    EXPECT_THAT(scenes::FindAll<RemoteConfigsLoader>(), testing::ElementsAre(loader));
    EXPECT_EQ(Remote::WyxLifeSystemConfig->StartLives, 5);
    // The record says 1, yet 13 is what the game has to work with.
    EXPECT_EQ(Remote::WyxHighAngleCameraConfig->Angle, 13);
    EXPECT_EQ(scenes::Find<sdk::AppRater>()->minimumGamesPlayed, 77);
    EXPECT_FALSE(PlaneModeController::Instance);
}

TEST_F(ServicesTest, TheWalletStaysBetweenZeroAndTheLargestInteger) {
    CurrencyManager::AddCurrency(-150);
    EXPECT_EQ(CurrencyManager::GetCurrency(), 0);
    CurrencyManager::AddCurrency(2'000'000'000);
    CurrencyManager::AddCurrency(2'000'000'000);
    // The two sums make 4,000,000,000, beyond the int maximum of 2,147,483,647, where the wallet
    // has to stop instead of wrapping round.
    EXPECT_EQ(CurrencyManager::GetCurrency(), std::numeric_limits<int>::max());
}

TEST_F(ServicesTest, APayoutIsPaidExactlyOnceHoweverItsWaitEnds) {
    Do("wait 1");
    // Five loops of 4 would make 20, but a payout gives no more than it holds: 4, 4, 2, then
    // nothing.
    tween::DelayedCall(PersistentOwner(), 0.1f, [coins = CoinPayout(10)] { coins.Pay(4); }).Loops(5);
    // This call is killed before it runs, and its 20 must be paid all the same.
    tween::DelayedCall(PersistentOwner(), 9, [coins = CoinPayout(20)] { coins.PayRest(); }).Id("killed");
    tween::DelayedCall(PersistentOwner(), 9, [coins = CoinPayout(40)] { coins.PayRest(); });
    tween::KillId("killed");
    // The wallet starts at 100: 10 and 20 make 130, and the 40 still waiting arrives through the
    // relaunch, making 170.
    Do("wait 1; expect pref currency 130; relaunch; wait 1; expect pref currency 170");

    // What a killed game still owed.
    Do("set coinsOwed 30; relaunch; wait 1; relaunch; wait 1; expect pref currency 200");
}

TEST_F(ServicesTest, HapticsAreSpacedOutAndObeyTheSwitch) {
    device->platform = Platform::Android;
    Do("set skipNextAutoStart 1; wait 1");
    int felt = 0;
    haptics::played.Add(PersistentOwner(), [&](Haptic) { ++felt; });
    // The counts are running totals. A request 0.1 s after the last felt one is dropped, one at
    // about 0.25 s is felt, and with vibration off the total stays at 2.
    for (const auto& [before, expected] :
         {std::pair{"wait 1", 1}, {"wait 0.1", 1}, {"wait 0.15", 2}, {"set VibrationOn 0; wait 1", 2}}) {
        Do(before);
        HapticController::Instance()->DoHapticMedium();
        EXPECT_EQ(felt, expected) << before;
    }
}

} // namespace
