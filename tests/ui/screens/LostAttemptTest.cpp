/*
 * Plays the whole game through the driver's text commands to check what a lost attempt leaves
 * behind. Die brings the game to the revive offer, a road of commands leads from there back to the
 * menu, and the journal on disk tells how often the loss was reported.
 */
#include "support/EngineTest.h"

#include "drive/Driver.h"
#include "sdk/local/Journal.h"
#include "support/Files.h"

namespace {

using namespace quarn;
using Commands = std::vector<std::string>;

void Play(drive::Driver& driver, const Commands& commands) {
    for (const std::string& command : commands) {
        const auto answer = driver.Execute(command);
        // A failed assertion leaves this function, so the rest of the commands are skipped. The
        // message names the command and its answer.
        ASSERT_TRUE(answer->ok) << command << ": " << answer->json;
    }
}

void Die(drive::Driver& driver) {
    Play(driver, {"set currentMaxLevel 11", "until button Settings", "steer lose", "until button Revive",
                  "steer off"});
}

int FinishedGames() {
    std::istringstream journal(ReadFile(device->dataFolder / sdk::Journal::kFileName));
    int count = 0;
    for (std::string line; std::getline(journal, line);) count += line.find("game_finished") != line.npos;
    return count;
}

TEST(LostAttempt, IsReportedOnceOnEveryRoadToTheRestart) {
    const Commands roads[] = {{"tap Restart"},
                              {"wait 5", "tap Restart"},
                              {"tap Revive", "until button CloseAd", "tap CloseAd"},
                              {"tap Revive", "until phase GAME", "steer lose", "until phase FAILURE",
                               "steer off", "wait 5", "tap Restart"}};
    for (const Commands& road : roads) {
        drive::Driver driver(Options::Parse({}, Options::Audience::Driver));
        Die(driver);
        Play(driver, road);
        // The extra five seconds give a second, late report time to reach the journal.
        Play(driver, {"until phase MAIN_MENU 2", "wait 5"});
        EXPECT_EQ(FinishedGames(), 1) << testing::PrintToString(road);
    }
}

TEST(LostAttempt, RestartingGivesUpABossLevel) {
    drive::Driver driver(Options::Parse({}, Options::Audience::Driver));
    Die(driver);
    // Set after the loss, so that the restart alone has to clear them.
    prefs::SetInt("BossLevels", 1);
    prefs::SetInt("showedPopup", 2);
    prefs::SetInt("currentLevel", 4);
    // currentMaxLevel 11 is shown as LEVEL 12, since the stored number counts from 0.
    Play(driver, {"tap Restart", "until text \"LEVEL 12\" 2", "expect no pref BossLevels 1",
                  "expect pref showedPopup 1"});
}

} // namespace
