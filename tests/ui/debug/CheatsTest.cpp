#include "support/GameTest.h"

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

TEST_F(CheatsTest, TheBotSpinsTheTowerOverSolidGroundAndStopsItOverAGap) {
    EnterLevel(2);
    const Ref<AutoPlayer> bot = AutoPlayer::Instance();
    const Ref<Base> tower = Base::Instance();
    Do("key P");
    EXPECT_TRUE(bot->autoPlayActive);
    int spinning = 0, stopped = 0;
    // The bot has its turn after the tower's in every frame, so what it set is what the frame ends with.
    for (int frame = 0; frame < 300 && tower; ++frame) {
        Step();
        const bool solid = bot->IsOverSolid();
        ASSERT_EQ(tower->currentAngleSpeed, solid ? bot->autoRotSpeed : 0) << "frame " << frame;
        ++(solid ? spinning : stopped);
    }
    EXPECT_GT(spinning, 0);
    EXPECT_GT(stopped, 0);
    EXPECT_EQ(bot->autoRotSpeed, 2500);

    Do("key P");
    EXPECT_FALSE(bot->autoPlayActive);
}

} // namespace
