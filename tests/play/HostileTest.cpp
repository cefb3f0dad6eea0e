/*
 * Feeds the game absurd settings and absurd saved data, then lets random input loose on it. One
 * test builds remote records from the fields the game registers; the other collects preference
 * keys from the sources and from a short run, overwrites some and relaunches. Each seed drives the
 * choices through one generator, so the order of the draws decides what a seed stands for.
 */
#include "support/GameTest.h"

#include "framework/config/RemoteConfigsLoader.h"
#include "support/Files.h"

#include <fmt/ranges.h>

#include <regex>

namespace {

const std::string kEverything = SOURCE_DIR "/config/everything.json";
constexpr int kMonkeySeconds = 150;

// Kept as text because the values are pasted unchanged into JSON and into set commands, which is
// also why the texts below carry their own quotes.
const std::vector<std::string> kAbsurdIntegers{"0", "-1", "1", "2", "1000000", "2147483647", "-2147483648"};
const std::vector<std::string> kAbsurdFloats{"0.0", "-1.5", "1e30", "-1e30", "1e-30"};
const std::vector<std::string> kAbsurdTexts{
    R"("")", R"("?")", R"("-1")", R"("{")", R"("99999999999999999999")", R"("9223372036854775807")"};

/// The game may complain about what it is given, but must go on without the engine having to catch an error.
class Hostile : public GameTest, public testing::WithParamInterface<int> {
protected:
    // The upper end of Range is excluded, so the index stays within the list. The list must not be
    // empty.
    const std::string& AnyOf(const std::vector<std::string>& values) {
        return values[dice.Range(0, int(values.size()))];
    }
    bool OneIn(int chances) { return dice.Range(0, chances) == 0; }

    // Complaints in the log are allowed from here on. The relaunch between the two halves makes
    // the game load whatever the first half saved.
    void Monkey() {
        driver->AllowComplaints();
        Do(fmt::format("monkey {0}; relaunch; monkey {0}", kMonkeySeconds));
    }

    RandomGenerator dice{std::uint64_t(GetParam())};
};

TEST_P(Hostile, RemoteRecords) {
    std::vector<std::string> records;
    for (const auto& [record, fields] : Remote::Records()) {
        std::vector<std::string> members;
        const auto add = [&](const std::string& name, const std::string& value) {
            members.push_back(fmt::format("\"{}\": {}", name, value));
        };
        for (const auto& [name, value] : fields) {
            // Switches are set in every record, two in three of them to true, so that most
            // features run. Numbers are set only now and then, a third of the integers and half of
            // the floats, and otherwise keep their defaults.
            if (std::holds_alternative<bool*>(value)) add(name, OneIn(3) ? "false" : "true");
            if (std::holds_alternative<int*>(value) && OneIn(3)) add(name, AnyOf(kAbsurdIntegers));
            if (std::holds_alternative<float*>(value) && OneIn(2)) add(name, AnyOf(kAbsurdFloats));
        }
        records.push_back(fmt::format("\"{}\": {{{}}}", record, fmt::join(members, ", ")));
    }
    const std::string config = fmt::format("{{{}}}", fmt::join(records, ", "));
    SCOPED_TRACE(config);
    Configure(config, GetParam());
    Do(fmt::format("set currentLevel {0}; set currentMaxLevel {0}", dice.Range(0, 40)));
    Monkey();
}

/// Every key that the sources declare.
std::set<std::string> DeclaredKeys() {
    // Captures the quoted name in a declaration such as PrefKey NAME{"name"}. It is matched line
    // by line, so a declaration broken over two lines is not found.
    const std::regex declaration(R"re(PrefKey \w+\{"([^"]+)"\})re");
    std::set<std::string> keys;
    for (const auto& file : std::filesystem::recursive_directory_iterator(SOURCE_DIR "/src")) {
        if (!file.is_regular_file()) continue;
        std::istringstream lines(ReadFile(file.path()));
        std::smatch match;
        for (std::string line; std::getline(lines, line);)
            if (line.find("PrefKey ") != std::string::npos && std::regex_search(line, match, declaration))
                keys.insert(match[1]);
    }
    return keys;
}

TEST_P(Hostile, StoredValues) {
    const std::string records = Data::Parse(ReadFile(kEverything), "config")["records"].Dump();
    // Play first, to learn the keys that are put together from parts.
    Configure(records, GetParam());
    Do("set currentLevel 11; set currentMaxLevel 11; play 1; monkey 40");
    std::set<std::string> keys = DeclaredKeys();
    // Guards against a search that finds nothing, for instance after the declarations change their
    // form, which would leave little to spoil.
    ASSERT_GT(keys.size(), 50u);
    const Data state = Data::Parse(driver->Execute("state")->json, "state");
    // Adds the keys the short run has stored, including those built from parts, which the search
    // of the sources cannot see.
    for (const auto& [key, value] : state["prefs"].Members()) keys.insert(std::string(key));

    std::string commands;
    // Varies how much is spoiled: seed 4 gives 1, which overwrites every key, while seed 3 gives
    // 4, about one key in four. Two in three of the values are integers whatever type the key
    // expects.
    const int rarity = 1 + GetParam() % 4;
    for (const std::string& key : keys)
        if (OneIn(rarity))
            commands += fmt::format("set \"{}\" {}\n", key,
                                    AnyOf(!OneIn(3)  ? kAbsurdIntegers
                                          : OneIn(3) ? kAbsurdFloats
                                                     : kAbsurdTexts));
    SCOPED_TRACE(commands);
    // Each command ends with a line break, so relaunch stands on a line of its own and the game
    // starts from the spoiled data.
    Do(commands + "relaunch");
    Monkey();
}

/// A longer hunt than the usual run has time for: `QUARN_SEEDS=500 build/quarn_tests
/// --gtest_filter='*Hostile*'`.
int SeedCount() {
    const char* wish = std::getenv("QUARN_SEEDS");
    return wish ? std::atoi(wish) : 12;
}

// The end of the range is excluded, hence the + 1: the usual 12 gives seeds 1 to 12.
INSTANTIATE_TEST_SUITE_P(Seeds, Hostile, testing::Range(1, SeedCount() + 1));

} // namespace
