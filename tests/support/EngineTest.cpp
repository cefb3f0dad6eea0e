/*
 * Gives each test a running engine with one empty scene, steps it by whole frames, and compares
 * the logged errors with the announced ones at the end.
 */
#include "support/EngineTest.h"

#include "app/BuildFacts.h"

EngineTest::EngineTest() {
    // Comes before the launch, so that errors from earlier tests are dropped and those of this
    // launch count.
    log::Forget();
    Launch();
}

EngineTest::~EngineTest() {
    // Quits first, so that errors logged while shutting down are judged too.
    Quit();
    for (const std::string& text : expectedErrors_)
        EXPECT_GT(CountLogged(log::Level::Error, text), 0) << "never logged: " << text;
    for (const std::string& error : log::Recent(log::Level::Error)) {
        const auto announces = [&](const std::string& text) { return error.find(text) != std::string::npos; };
        EXPECT_TRUE(std::ranges::any_of(expectedErrors_, announces)) << "unexpected error: " << error;
    }
}

RuntimeSettings EngineTest::DefaultSettings() {
    using namespace std::chrono;
    // A fixed date keeps the calendar the same on every run.
    return {.assetFolders = quarn::AssetFolders(), .calendarStart = local_days{2027y / January / 5} + 10h};
}

void EngineTest::Launch(const RuntimeSettings& settings) {
    Quit();
    runtime.emplace(settings);
    scenes::Register("Test", [](Object&) {});
    scenes::Load("Test");
    Step();
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) runtime->Frame();
}

void EngineTest::RunFor(float seconds) {
    Step(RoundToInt(seconds / time::kFixedStep));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, float limitSeconds) {
    // Checks before each frame, so a condition that already holds costs none.
    for (int left = RoundToInt(limitSeconds / time::kFixedStep); left > 0 && !condition(); --left) Step();
    return condition();
}

int EngineTest::CountLogged(log::Level level, std::string_view text) {
    return int(std::ranges::count_if(
        log::Recent(level), [&](const std::string& line) { return line.find(text) != std::string::npos; }));
}
