#include "support/GameTest.h"

#include "framework/helpers/Strings.h"
#include "support/Files.h"

#include <csignal>
#include <fcntl.h>
#include <ranges>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

/// What never goes down while levels are won and nothing is bought.
constexpr const char* kGains[] = {"currentMaxLevel", "currency", "bestScore"};

/// The last state that the driver got to write out in full.
std::optional<Data> LastState(const fs::path& answers) {
    std::vector<std::string> lines = Strings::Split(ReadFile(answers), '\n');
    if (!lines.empty()) lines.pop_back();
    for (const std::string& line : lines | std::views::reverse)
        if (line.find("\"prefs\"") != std::string::npos) return Data::Parse(line, "the driver's answer");
    return {};
}

/// Plays on this data in a process of its own, and kills that some time after its first win.
Data PlayUntilKilled(const fs::path& home, std::chrono::milliseconds afterFirstWin) {
    const fs::path script = home / "script", answers = home / "answers";
    std::string commands;
    for (int level = 0; level < 500; ++level) commands += "play 1\nstate\n";
    WriteFile(script, commands);
    WriteFile(answers, "");

    const pid_t player = fork();
    if (player == 0) {
        dup2(open(script.c_str(), O_RDONLY), STDIN_FILENO);
        dup2(open(answers.c_str(), O_WRONLY), STDOUT_FILENO);
        execl(PROGRAM_DIR "/drive", "drive", "--data-dir", home.c_str(), nullptr);
        _exit(1);
    }
    while (!LastState(answers)) {
        if (waitpid(player, nullptr, WNOHANG) == player)
            throw std::runtime_error("the driver ended by itself");
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::this_thread::sleep_for(afterFirstWin);
    kill(player, SIGKILL);
    waitpid(player, nullptr, 0);
    return *LastState(answers);
}

TEST(Kill, AtAnyMomentOfPlayLosesNothingThatWasWon) {
    const TemporaryFolder home;
    RandomGenerator dice(1);
    for (int round = 0; round < 8; ++round) {
        const Data seen = PlayUntilKilled(home.Path(), std::chrono::milliseconds(dice.Range(0, 400)));

        drive::Driver driver(Options::Parse({"--data-dir", home.Path()}, Options::Audience::Driver));
        driver.Open();
        driver.RunFor(3);
        for (const char* key : kGains) EXPECT_GE(prefs::GetInt(key), seen["prefs"].Get(key, 0)) << key;
        for (const auto& [key, value] : seen["prefs"].Members()) {
            if (!key.starts_with("Skin") || !key.ends_with("Unlocked")) continue;
            EXPECT_GE(prefs::GetInt(key), value.As<int>()) << key;
        }
        EXPECT_GT(prefs::GetInt("currentMaxLevel"), round);
        EXPECT_THAT(driver.UnexpectedErrors(), testing::IsEmpty());
    }
}

} // namespace
