#include "support/GameTest.h"

#include "framework/helpers/Strings.h"
#include "framework/services/CurrencyManager.h"
#include "rewards/chestroom/ChestRoomAdapter.h"
#include "rewards/skins/SkinManager.h"
#include "support/Files.h"

#include <fmt/ranges.h>

#include <csignal>
#include <cstdlib>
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

/// A reward, from a fresh profile: the commands that lead to it, which end with a `state`, then those that
/// go through it, and what must hold of the data once the game has been stopped among the latter and
/// launched again. The check also says, in a few words, where the reward was found.
struct Reward {
    std::string name, records;
    std::vector<std::string> reach;
    std::function<std::vector<std::string>(RandomGenerator&)> through;
    std::function<std::string(drive::Driver&, const Data& reached)> check;
};

constexpr int kStartCoins = 1000, kLevelCoins = 50;

std::vector<std::string> Prefs(std::initializer_list<std::string> more) {
    std::vector<std::string> lines{"set currency 1000", "set WAS_SKINSHOP_VISITED 1", "set didSagaMapIntro 2",
                                   "set raceNextTimeToAsk 99"};
    lines.insert(lines.end(), more);
    return lines;
}

int Gained() {
    return CurrencyManager::GetCurrency() - kStartCoins;
}
/// Those of the chests.
int TrophySkins() {
    return int(std::ranges::count_if(SkinManager::Instance()->GetSkinDataByType(ESkinType::TROPHYROAD),
                                     [](const SkinPtr& skin) { return skin->m_IsUnlocked; }));
}
/// What a chest of the fifth level can have paid: its coins, or a skin in their place.
std::string ExpectOneChest(int coins) {
    const int skins = TrophySkins();
    EXPECT_LE(skins, 1);
    if (skins == 1) {
        EXPECT_EQ(coins, 0);
        return "chest paid with a skin";
    }
    EXPECT_THAT(coins, testing::AllOf(testing::Ge(60), testing::Le(120)));
    EXPECT_EQ(coins % 10, 0);
    return "chest paid with coins";
}

/// Whether `total` is the sum of exactly `count` of these.
bool IsSumOf(const std::vector<int>& amounts, int count, int total, std::size_t from = 0) {
    if (count == 0) return total == 0;
    for (std::size_t i = from; i < amounts.size(); ++i)
        if (IsSumOf(amounts, count - 1, total - amounts[i], i + 1)) return true;
    return false;
}

const Reward kRoom{
    "the bonus run and the chest room of a win",
    R"({"WyxRemoteConfig": {"ChestRoom": true}, "WyxRaceModeRemoteConfig": {"RaceMode": false}})",
    Prefs({"set currentLevel 11", "set currentMaxLevel 11", "set Zorvik_Total_Collected_Key 3",
           "set Zorvik_Last_Collected_Key_Level 99", "until phase MAIN_MENU 10", "steer win",
           "until phase BONUSEND 120", "state"}),
    [](RandomGenerator& dice) {
        std::vector<std::string> lines{"until button Chest 10", "wait 1"};
        const auto openThree = [&] {
            for (int chest = 0; chest < 3; ++chest)
                lines.insert(lines.end(), {"tap Chest", fmt::format("wait {}", dice.Range(0.f, 0.8f))});
        };
        openThree();
        for (int video = dice.Range(0, 3); video > 0; --video) {
            lines.insert(lines.end(), {"until button MoreKeys 5", "tap MoreKeys", "wait 3.5"});
            openThree();
        }
        lines.insert(lines.end(),
                     {"until button NoThanks 5", "tap NoThanks", "until phase SUCCESS 5", "wait 5"});
        return lines;
    },
    [](drive::Driver&, const Data& reached) -> std::string {
        EXPECT_EQ(prefs::GetInt("currentMaxLevel"), 12);
        // The level's coins are owed from the start of the bonus run; the rest came from chests.
        const int inChests = Gained() - reached["prefs"].Get("coinsOwed", 0);
        const int keys = prefs::GetInt("Zorvik_Total_Collected_Key");
        EXPECT_THAT(keys, testing::AllOf(testing::Ge(0), testing::Le(3)));
        const ChestRoomAdapter& room = *ChestRoomAdapter::Instance();
        std::vector<int> amounts{room.defaultBestReward.amount};
        for (const auto& reward : room.defaultRewards) amounts.push_back(reward.amount);
        // Each key spent opened one chest, whichever filling of the row it came from.
        bool isPaid = false;
        for (int opened = 3 - keys; opened <= std::ssize(amounts); opened += 3)
            isPaid |= IsSumOf(amounts, opened, inChests);
        EXPECT_TRUE(isPaid) << inChests << " coins from chests, with " << keys << " keys left";
        return inChests == 0 && keys == 3 ? "level kept, room not yet opened"
                                          : fmt::format("level kept, {} keys left", keys);
    }};

/// Wins the level, then takes its chest for nothing or for a video, leaving by `leave`, and waits for Play.
std::vector<std::string> WinAndTakeTheChest(RandomGenerator& dice, int chestWait, const std::string& leave,
                                            int playWait) {
    std::vector<std::string> lines{"key D", "until button Continue 10", "tap Continue",
                                   fmt::format("until button WatchForChest {}", chestWait)};
    if (dice.Range(0, 2) == 0)
        lines.push_back("tap NoThanks");
    else
        lines.insert(lines.end(),
                     {"tap WatchForChest", fmt::format("until button {} 10", leave), "tap " + leave});
    lines.push_back(fmt::format("until button Play {}", playWait));
    return lines;
}

const Reward kTrophyChest{
    "the fifth level's chest", R"({"WyxRaceModeRemoteConfig": {"RaceMode": false}})",
    Prefs({"set currentLevel 4", "set currentMaxLevel 4", "until phase MAIN_MENU 10", "state"}),
    [](RandomGenerator& dice) { return WinAndTakeTheChest(dice, 30, "Equip", 30); },
    [](drive::Driver&, const Data&) -> std::string {
        if (prefs::GetInt("currentMaxLevel") == 4) {
            EXPECT_EQ(Gained(), 0);
            return "before the win";
        }
        EXPECT_EQ(prefs::GetInt("currentMaxLevel"), 5);
        return ExpectOneChest(Gained() - kLevelCoins);
    }};

const Reward kMapChest{
    "the chest of the map",
    R"({"WyxChestRoadImprovementsConfig": {"Enabled": true}, "WyxRaceModeRemoteConfig": {"RaceMode": false}})",
    Prefs({"set currentLevel 3", "set currentMaxLevel 3", "until phase MAIN_MENU 10", "state"}),
    [](RandomGenerator& dice) { return WinAndTakeTheChest(dice, 40, "Continue", 10); },
    [](drive::Driver& driver, const Data&) -> std::string {
        if (prefs::GetInt("currentMaxLevel") == 3) {
            EXPECT_EQ(Gained(), 0);
            return "before the win";
        }
        EXPECT_EQ(prefs::GetInt("currentMaxLevel"), 4);
        if (prefs::GetInt("currentMaxOpennedChest") == 4) return ExpectOneChest(Gained() - kLevelCoins);
        // Not yet paid, so it is offered again.
        EXPECT_EQ(Gained(), kLevelCoins);
        EXPECT_EQ(TrophySkins(), 0);
        EXPECT_TRUE(driver.Execute("until button WatchForChest 20")->ok);
        return "chest offered again";
    }};

enum class Stop { Kill, Quit };

std::vector<std::string> DriverArguments(const fs::path& home, std::uint64_t seed) {
    return {"--data-dir", home, "--config", home / "config.json", "--seed", std::to_string(seed)};
}

/// Runs the commands in a process of its own, and kills it just after the last has been answered.
void RunAndKill(const fs::path& home, const std::vector<std::string>& arguments,
                const std::vector<std::string>& lines, int afterMilliseconds) {
    const fs::path script = home / "script", answers = home / "answers";
    WriteFile(script, fmt::format("{}\nstate\nwait 100\n", fmt::join(lines, "\n")));
    WriteFile(answers, "");
    const pid_t player = fork();
    if (player == 0) {
        dup2(open(script.c_str(), O_RDONLY), STDIN_FILENO);
        dup2(open(answers.c_str(), O_WRONLY), STDOUT_FILENO);
        std::vector<const char*> argv{"drive"};
        for (const std::string& argument : arguments) argv.push_back(argument.c_str());
        argv.push_back(nullptr);
        execv(PROGRAM_DIR "/drive", const_cast<char* const*>(argv.data()));
        _exit(1);
    }
    const auto states = [&] { return std::ranges::count(ReadFile(answers), '\n') >= std::ssize(lines) + 1; };
    while (!states()) {
        if (waitpid(player, nullptr, WNOHANG) == player)
            throw std::runtime_error("the driver ended by itself");
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(afterMilliseconds));
    kill(player, SIGKILL);
    waitpid(player, nullptr, 0);
}

/// Stops the game somewhere in the reward, as a player can, and checks what the next launch finds.
std::string StopSomewhereIn(const Reward& reward, Stop stop, RandomGenerator& dice) {
    const TemporaryFolder home;
    WriteFile(home.Path() / "config.json", fmt::format(R"({{"records": {}}})", reward.records));
    const std::vector<std::string> through = reward.through(dice);
    std::vector<std::string> lines = reward.reach;
    lines.insert(lines.end(), through.begin(), through.begin() + dice.Range(0, int(through.size()) + 1));
    lines.push_back(fmt::format("wait {}", dice.Range(0.f, 2.5f)));
    const auto arguments = DriverArguments(home.Path(), std::uint64_t(dice.Range(1, 1 << 30)));
    SCOPED_TRACE(fmt::format("{}, {}: {}", reward.name, stop == Stop::Kill ? "killed" : "quit",
                             fmt::join(lines, "; ")));

    std::optional<Data> reached;
    if (stop == Stop::Kill) {
        RunAndKill(home.Path(), arguments, lines, dice.Range(0, 15));
        const std::vector<std::string> answered = Strings::Split(ReadFile(home.Path() / "answers"), '\n');
        reached = Data::Parse(answered.at(reward.reach.size() - 1), "the driver's answer");
    } else {
        drive::Driver driver(Options::Parse(arguments, Options::Audience::Driver));
        for (std::size_t line = 0; line < lines.size(); ++line) {
            const auto answer = driver.Execute(lines[line]);
            if (line + 1 == reward.reach.size()) reached = Data::Parse(answer->json, "the driver's answer");
        }
        driver.Quit();
    }

    drive::Driver driver(Options::Parse(arguments, Options::Audience::Driver));
    driver.Open();
    driver.RunFor(3);
    const std::string outcome = reward.check(driver, *reached);
    EXPECT_FALSE(prefs::Has("coinsOwed"));
    // Nothing more is paid by a second launch.
    const int coins = CurrencyManager::GetCurrency();
    driver.Relaunch();
    driver.RunFor(3);
    EXPECT_EQ(CurrencyManager::GetCurrency(), coins);
    EXPECT_THAT(driver.UnexpectedErrors(), testing::IsEmpty());
    return fmt::format("{}, {}: {}", reward.name, stop == Stop::Kill ? "killed" : "quit", outcome);
}

/// QUARN_REWARD_STOPS sets how many times each reward is stopped each way; a few are enough on every run.
TEST(Kill, OrAQuitInTheMidstOfARewardLosesNothingAndPaysNothingTwice) {
    const char* asked = std::getenv("QUARN_REWARD_STOPS");
    const int stops = asked ? std::atoi(asked) : 1;
    RandomGenerator dice(asked ? std::uint64_t(std::time(nullptr)) : 7);
    std::map<std::string, int> found;
    for (int round = 0; round < stops; ++round)
        for (const Reward* reward : {&kRoom, &kTrophyChest, &kMapChest})
            for (const Stop stop : {Stop::Kill, Stop::Quit}) ++found[StopSomewhereIn(*reward, stop, dice)];
    for (const auto& [outcome, count] : found) std::cout << count << " × " << outcome << "\n";
}

} // namespace
