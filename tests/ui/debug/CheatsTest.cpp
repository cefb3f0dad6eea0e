#include "support/GameTest.h"

#include "app/BuildFacts.h"
#include "drive/Gameplay.h"
#include "framework/services/RewardedCoins.h"

#include "framework/services/CurrencyManager.h"
#include "gameplay/tower/Base.h"
#include "ui/debug/AutoPlayer.h"
#include "ui/debug/Cheats.h"
#include "ui/debug/FpsCounter.h"

namespace {

using CheatsTest = GameTest;

int StoredInt(std::string_view key) {
    return prefs::GetInt(key, -1);
}

TEST_F(CheatsTest, TheLevelStepsStopAtTheFirstLevelAndMoveTheHighestLevelAlong) {
    Do("until button Settings; set currentLevel 0; set currentMaxLevel 9; key F1; tap CheatLevelPrevious");
    EXPECT_EQ(StoredInt("currentLevel"), 0);
    EXPECT_EQ(StoredInt("currentMaxLevel"), 0);
    Do("expect text \"Level 0\"");

    Do("set currentLevel 4; set currentMaxLevel 2; tap CheatLevelNext; expect text \"Level 5\"");
    EXPECT_EQ(StoredInt("currentLevel"), 5);
    EXPECT_EQ(StoredInt("currentMaxLevel"), 5);
}

TEST_F(CheatsTest, TakingCoinsAwayStopsAtNone) {
    Do("until button Settings; key F1");
    CurrencyManager::AddCurrency(3000 - CurrencyManager::GetCurrency());
    Do("tap CheatCoinsMinus; expect text \"Coins 0\"");
    EXPECT_EQ(CurrencyManager::GetCurrency(), 0);
    Do("tap CheatCoinsPlus; expect text \"Coins 10000\"");
}

TEST_F(CheatsTest, TheFrameRateSwitchMakesOneCounterAndKeepsItAcrossAttempts) {
    Do("until button Settings; key F1");
    const auto counter = [] {
        const auto all = scenes::FindAll<FpsCounter>();
        EXPECT_EQ(all.size(), 1u);
        return all.empty() ? Ref<FpsCounter>{} : all.front();
    };
    const Ref<FPSButton> button = scenes::Find<FPSButton>();
    EXPECT_FALSE(button->OnIcon->IsActiveSelf());
    EXPECT_TRUE(button->OffIcon->IsActiveSelf());

    Do("tap CheatFps; tap CheatReload; until button Settings 5; wait 1");
    const Ref<FpsCounter> first = counter();
    EXPECT_TRUE(first->object.IsActive());
    EXPECT_NEAR(first->Measured(), 60, 1);
    EXPECT_TRUE(button->OnIcon->IsActiveSelf());
    EXPECT_FALSE(button->OffIcon->IsActiveSelf());

    Do("key F1; tap CheatFps");
    EXPECT_FALSE(first->object.IsActive());
    EXPECT_TRUE(button->OffIcon->IsActiveSelf());
    Do("tap CheatFps");
    EXPECT_EQ(counter(), first);
    EXPECT_TRUE(first->object.IsActive());
}

TEST_F(CheatsTest, PShowersCoinsInADebugBuildAndOnlyThere) {
    Do("until button Settings");
    const Ref<RewardedCoinAnimation> coins = scenes::Find<RewardedCoinAnimation>();
    ASSERT_TRUE(coins);
    const int before = coins->object.ChildCount();
    Do("key P; wait 0.1");
    EXPECT_EQ(coins->object.ChildCount() > before, IsDebugBuild());
}

TEST_F(CheatsTest, TheBotWinsTheSameLevelAtAnyFrameRate) {
    // Level 32 was lost at every rate in a window, where drawing makes the frames longer and uneven. A rate
    // of 0 stands for frames of any length from 22 to 60 a second.
    for (const auto [framesASecond, seed] : {std::pair{60.f, 1},
                                             {50.f, 1},
                                             {40.f, 1},
                                             {30.f, 1},
                                             {20.f, 1},
                                             {0.f, 1},
                                             {0.f, 2},
                                             {0.f, 3},
                                             {0.f, 4}}) {
        Configure("{}", seed);
        Do("set WAS_SKINSHOP_VISITED 1");
        EnterLevel(31);
        Do("key P");
        EXPECT_TRUE(AutoPlayer::Instance()->autoPlayActive);
        const auto phase = [] { return drive::CurrentAttempt()->phase; };
        driver->RunUntil(
            [&] {
                const float uneven = 1 / 60.f + driver->Dice().Range(0.f, 1 / 22.f - 1 / 60.f);
                driver->SetFrameSeconds(framesASecond > 0 ? 1 / framesASecond : uneven);
                return phase() != "MAIN_MENU" && phase() != "GAME";
            },
            150);
        EXPECT_EQ(phase(), "BONUSEND") << framesASecond << " frames a second, seed " << seed << ", at ring "
                                       << drive::CurrentAttempt()->ring;
    }
    Do("key P");
    EXPECT_FALSE(AutoPlayer::Instance()->autoPlayActive);
}

} // namespace
