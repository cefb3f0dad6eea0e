/*
 * Runs the game under a driver on a temporary folder: Configure starts it, Do and Step advance it,
 * Journal reads what it logged, and End checks for unannounced errors.
 */
#include "support/GameTest.h"

#include "framework/helpers/Strings.h"
#include "support/Files.h"

GameTest::~GameTest() {
    End();
}

void GameTest::End() {
    if (!driver) return;
    // Quits before the errors are read, so that those of the shutdown count, and before the driver
    // is destroyed.
    driver->Quit();
    EXPECT_THAT(driver->UnexpectedErrors(), testing::IsEmpty());
    driver.reset();
}

void GameTest::Configure(std::string_view records, std::uint64_t seed) {
    // The old driver has to end before emplace below replaces the folder that it writes to.
    End();
    log::Forget();
    const std::filesystem::path home = folder.emplace().Path();
    WriteFile(home / "config.json", fmt::format("{{\"records\": {}}}", records));
    driver.emplace(
        Options::Parse({"--data-dir", home, "--config", home / "config.json", "--seed", std::to_string(seed)},
                       Options::Audience::Driver));
}

void GameTest::Do(std::string_view commands) {
    for (const std::string& command :
         Strings::Split(Strings::ReplaceAll(std::string(commands), ";", "\n"), '\n')) {
        const auto answer = driver->Execute(command);
        // Throws, because a failed assertion would only leave this helper and let the test
        // continue.
        if (answer && !answer->ok) throw std::runtime_error(command + " => " + answer->json);
    }
}

void GameTest::EnterLevel(int index) {
    Do(fmt::format("set currentLevel {0}; set currentMaxLevel {0}; until phase MAIN_MENU 5; wait 0.5",
                   index));
}

void GameTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) driver->Step();
}

std::vector<Data> GameTest::Journal(std::string_view name) const {
    std::vector<Data> found;
    for (const std::string& line : Strings::Split(ReadFile(folder->Path() / "events.jsonl"), '\n')) {
        if (line.empty()) continue;
        const Data entry = Data::Parse(line, "events.jsonl");
        // Matches either field, so an entry of kind "event" is also found by its own name.
        if (entry["name"].As<std::string>() == name || entry["kind"].As<std::string>() == name)
            found.push_back(entry["properties"]);
    }
    return found;
}
