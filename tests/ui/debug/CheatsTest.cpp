/*
 * Presses the cheat buttons in the real game, switches the frame counter and lets the bot play
 * whole levels. The tests of the buttons wait for Settings and then press F1, which brings the
 * cheats up; the bot is switched by P. Results are read both from the screen and from the stored
 * values, so a cheat that changes only one of them fails.
 */
#include "support/GameTest.h"

#include "drive/Gameplay.h"

#include "framework/services/CurrencyManager.h"
#include "gameplay/tower/Base.h"
#include "ui/debug/AutoPlayer.h"
#include "ui/debug/Cheats.h"
#include "ui/debug/FpsCounter.h"

namespace {

using CheatsTest = GameTest;

// Gives -1 for a key that is absent, so that it cannot pass for level 0.
int StoredInt(std::string_view key) {
    return prefs::GetInt(key, -1);
}

TEST_F(CheatsTest, TheLevelStepsStopAtTheFirstLevelAndMoveTheHighestLevelAlong) {
    // Already at level 0, the step back changes no level but still pulls the highest level from 9
    // down to 0.
    Do("until button Settings; set currentLevel 0; set currentMaxLevel 9; key F1; tap CheatLevelPrevious");
    EXPECT_EQ(StoredInt("currentLevel"), 0);
    EXPECT_EQ(StoredInt("currentMaxLevel"), 0);
    Do("expect text \"Level 0\"");

    // Here the highest level lies below the current one and is raised with it: 4 becomes 5, and 2
    // becomes 5 as well.
    Do("set currentLevel 4; set currentMaxLevel 2; tap CheatLevelNext; expect text \"Level 5\"");
    EXPECT_EQ(StoredInt("currentLevel"), 5);
    EXPECT_EQ(StoredInt("currentMaxLevel"), 5);
}

TEST_F(CheatsTest, TakingCoinsAwayStopsAtNone) {
    Do("until button Settings; key F1");
    // Adds the difference, which may be negative, so the balance is 3000 whatever it was; one tap
    // on the minus button must then end at 0 and not below.
    CurrencyManager::AddCurrency(3000 - CurrencyManager::GetCurrency());
    Do("tap CheatCoinsMinus; expect text \"Coins 0\"");
    EXPECT_EQ(CurrencyManager::GetCurrency(), 0);
    Do("tap CheatCoinsPlus; expect text \"Coins 10000\"");
}

TEST_F(CheatsTest, TheFrameRateSwitchMakesOneCounterAndKeepsItAcrossAttempts) {
    Do("until button Settings; key F1");
    // Expects exactly one counter in the scenes. The empty reference returned for none keeps front
    // from being called on an empty list.
    const auto counter = [] {
        const auto all = scenes::FindAll<FpsCounter>();
        EXPECT_EQ(all.size(), 1u);
        return all.empty() ? Ref<FpsCounter>{} : all.front();
    };
    // Found once and still read after CheatReload, so the button has to outlive the attempt.
    const Ref<FPSButton> button = scenes::Find<FPSButton>();
    EXPECT_FALSE(button->OnIcon->IsActiveSelf());
    EXPECT_TRUE(button->OffIcon->IsActiveSelf());

    // The second of waiting gives the counter frames to measure before its value is read.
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
    // Switching off only deactivates the counter, and switching on again must bring back the same
    // one, not a second.
    EXPECT_EQ(counter(), first);
    EXPECT_TRUE(first->object.IsActive());
}

TEST_F(CheatsTest, TheBotWinsTheSameLevelAtAnyFrameRate) {
    // Level 32 was lost at every rate in a window, where drawing makes the frames longer and uneven.
    for (const auto [level, framesASecond] :
         {std::pair{31, 60.f}, {31, 50.f}, {31, 40.f}, {31, 30.f}, {31, 20.f}, {26, 60.f}, {26, 30.f}}) {
        Configure("{}");
        // The rate becomes a frame length: 60 frames a second are about 0.017 s each, 20 are 0.05
        // s.
        driver->SetFrameSeconds(1 / framesASecond);
        Do("set WAS_SKINSHOP_VISITED 1");
        EnterLevel(level);
        // Looked up anew for each case. One press of P must find the bot off and turn it on.
        const Ref<AutoPlayer> bot = AutoPlayer::Instance();
        Do("key P");
        EXPECT_TRUE(bot->autoPlayActive);
        const auto phase = [] { return drive::CurrentAttempt()->phase; };
        // Ends as soon as the attempt is neither in the menu nor in play, whether won or lost, or
        // at the limit of 150; only BONUSEND counts as a win.
        driver->RunUntil([&] { return phase() != "MAIN_MENU" && phase() != "GAME"; }, 150);
        EXPECT_EQ(phase(), "BONUSEND") << "level index " << level << " at " << framesASecond
                                       << " frames a second, at ring " << drive::CurrentAttempt()->ring;
    }
    Do("key P");
    EXPECT_FALSE(AutoPlayer::Instance()->autoPlayActive);
}

} // namespace
