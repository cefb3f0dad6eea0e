#pragma once

#include "support/EngineTest.h"

#include "drive/Driver.h"

using namespace quarn;

/// Runs the whole game under the driver, for tests that also look inside it. A test fails on any logged
/// error that it did not announce.
class GameTest : public testing::Test {
protected:
    GameTest() { Configure("{}"); }
    ~GameTest() override;

    /// Starts over, on empty data, with these remote records: `{"WyxLeagueConfig": {"Enabled": true}}`.
    void Configure(std::string_view records, std::uint64_t seed = 1);
    /// Runs driver commands, one a line or between semicolons, and fails the test on the first that fails.
    void Do(std::string_view commands);
    /// Launches, and waits until the ball is bouncing on the start ring of this level.
    void EnterLevel(int index);
    void Step(int frames = 1);
    void ExpectError(std::string text) { Do("expect error \"" + text + "\""); }
    /// The properties of every journal entry with this name, or else of this kind.
    std::vector<Data> Journal(std::string_view name) const;

    std::optional<TemporaryFolder> folder;
    std::optional<drive::Driver> driver;

private:
    void End();
};
