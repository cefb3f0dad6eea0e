/*
 * Starts the built programs through a shell and judges them by exit code, output, error text and
 * the files they leave. Each test gets its own temporary folder, which serves as working directory
 * and as home for the programs' data. The tests cover refused starts, the driver's handling of
 * commands, and an orderly end on a termination signal.
 */
#include "support/EngineTest.h"

#include "engine/platform/System.h"
#include "support/Files.h"

namespace {

using testing::HasSubstr;

/// Runs the built programs as a shell would, in a folder of their own and without a display.
class ProgramTest : public testing::Test {
protected:
    struct Outcome {
        int exitCode;
        std::string output, errors;
    };

    Outcome Shell(const std::string& command) const {
        // The parentheses make the redirections cover a whole pipeline. The display variables are
        // cleared before the command runs, so a command can still set SDL_VIDEODRIVER for itself.
        // PROGRAM_DIR comes first in PATH, which lets the cases use bare program names.
        const int status =
            std::system(fmt::format("cd '{}' && unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER && "
                                    "export PATH='{}':$PATH XDG_RUNTIME_DIR=$PWD XDG_DATA_HOME=$PWD && ({}) "
                                    "</dev/null >out 2>err",
                                    folder.Path().string(), PROGRAM_DIR, command)
                            .c_str());
        // The shell has ended by now, so both files are complete. They lie in the folder because
        // the command line changed into it first.
        return {WEXITSTATUS(status), ReadFile(folder.Path() / "out"), ReadFile(folder.Path() / "err")};
    }

    TemporaryFolder folder;
};

TEST_F(ProgramTest, WhatCannotStartSaysWhyInOneLine) {
    WriteFile(folder.Path() / "broken.json", "{\n\"records\": \n");
    WriteFile(folder.Path() / "list.json", "[]");
    // Well-formed but nested 20,000 arrays deep, so it is the depth that must be refused and not
    // the syntax.
    WriteFile(folder.Path() / "deep.json",
              R"({"records": )" + std::string(20'000, '[') + std::string(20'000, ']') + "}");
    // Held until the test ends, so the two cases that use this folder find it occupied. Their
    // arguments are valid, which is why they expect 1 and not 2.
    const FolderLock firstGame(folder.Path() / "taken");
    const struct {
        std::string command;
        int exitCode;
        std::string named;
    } cases[] = {
        {"quarn --bogus", 2, "--bogus"},
        {"quarn --seed 1", 2, "--seed"},
        {"quarn --size 540", 2, "--size"},
        {"quarn --size 0x0", 2, "--size"},
        {"quarn --config missing.json", 2, "missing.json"},
        {"quarn --config broken.json", 2, "broken.json"},
        {"drive --config list.json", 2, "list.json"},
        {"quarn --config deep.json", 2, "deep.json: nested more than"},
        {"quarn --config /dev/zero", 2, "/dev/zero holds more than"},
        {"quarn --config ''", 2, "--config"},
        {"quarn --data-dir ''", 2, "--data-dir"},
        {"drive --data-dir ''", 2, "--data-dir"},
        {"drive --now 2027-02-30T10:00:00", 2, "--now"},
        {"quarn --lang xx", 2, "--lang wants one of en, de"},
        {"quarn --lang ''", 2, "--lang"},
        {"quarn --data-dir taken", 1, "another game"},
        {"drive --data-dir taken", 1, "another game"},
    };
    for (const auto& [command, exitCode, named] : cases) {
        const Outcome outcome = Shell(command);
        EXPECT_EQ(outcome.exitCode, exitCode) << command;
        EXPECT_THAT(outcome.errors, HasSubstr(named)) << command;
        // Exactly one line break means one line of explanation, even where the faulty input has
        // several lines itself.
        EXPECT_EQ(std::ranges::count(outcome.errors, '\n'), 1) << command << ": " << outcome.errors;
    }
}

TEST_F(ProgramTest, TheDriverAnswersEveryCommandAndFailsAtTheEnd) {
    // A separate run stores the value, so the second run can only find it if it was saved to the
    // data folder.
    EXPECT_EQ(Shell("echo 'set note 7' | drive --data-dir data").exitCode, 0);
    const Outcome outcome =
        Shell("printf '# a comment\\ndance\\nexpect pref note 7\\n' | drive --data-dir data");
    EXPECT_EQ(outcome.exitCode, 1);
    // Two answers for three lines: the comment gets none, the unknown command fails, and the
    // expectation after it is still carried out. The exit code then reports the earlier failure.
    EXPECT_THAT(outcome.output,
                testing::MatchesRegex("\\{\"ok\": false, [^\n]*dance[^\n]*\n\\{\"ok\": true}\n"));
}

TEST_F(ProgramTest, TerminationEndsTheGameCleanly) {
    WriteFile(folder.Path() / "offline.json", R"({"countryUrl": ""})");
    // The game runs in the background while the loop waits for its first frame in the log. The
    // loop also stops if the process is gone, so a failed start does not hang the test. The final
    // wait passes on the game's own exit code.
    const Outcome outcome =
        Shell("SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null quarn --config offline.json & "
              "until grep -qs 'First frame' quarn/quarn.log || ! kill -0 $!; do sleep 0.05; done; "
              "kill -TERM $! && wait $!");
    EXPECT_EQ(outcome.exitCode, 0) << outcome.errors;
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "quarn/prefs.db"));
    // SQLite removes its write-ahead log when the last connection closes properly, so a file left
    // here would mean the database was not closed.
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "quarn/prefs.db-wal"));
}

} // namespace
