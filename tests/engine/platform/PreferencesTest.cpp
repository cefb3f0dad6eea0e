/*
 * Checks that preferences survive relaunches, damaged files, full disks, paths that are no file,
 * and a writer killed at work. The fixture launches the game on a temporary data folder; tests
 * change values through prefs, let a frame or Quit write them, and compare with what a separate
 * prefs::File reads from the disk. Trouble with saving is expected to be logged once, shown by
 * SavingTrouble, and cleared when a later try succeeds.
 */
#include "support/EngineTest.h"

#include "engine/platform/PreferenceFile.h"
#include "engine/platform/System.h"
#include "support/Files.h"
#include "support/FullDisk.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace {

namespace fs = std::filesystem;

class PreferencesTest : public EngineTest {
protected:
    PreferencesTest() { Relaunch(); }
    // The body of a destructor runs before the members are destroyed, so the game shuts down while
    // folder still exists.
    ~PreferencesTest() override { Quit(); }

    void Relaunch() {
        RuntimeSettings settings = DefaultSettings();
        settings.device.dataFolder = folder.Path();
        Launch(settings);
    }
    prefs::Values OnDisk() const { return prefs::File(file).Read(); }

    // Has to stay above file, whose initialiser asks it for its path.
    TemporaryFolder folder;
    fs::path file = folder.Path() / "prefs.db";
};

TEST_F(PreferencesTest, AFramesChangesReachTheDiskAtItsEndWithTheirTypes) {
    const prefs::Values expected{{"coins", -7}, {"digits", "12"}, {"empty", ""}, {"whole", 2.f}};
    prefs::SetInt("gone", 1);
    Step();
    prefs::SetInt("coins", -7);
    prefs::SetString("digits", "12");
    prefs::SetString("empty", "");
    prefs::SetFloat("whole", 2);
    prefs::Delete("gone");
    prefs::Save();
    // Save within a frame does not write yet: the disk still holds the state from the end of the
    // last frame.
    EXPECT_EQ(OnDisk(), (prefs::Values{{"gone", 1}}));
    Step();
    EXPECT_EQ(OnDisk(), expected);

    Relaunch();
    EXPECT_EQ(prefs::All(), expected);
    // "12" was stored as a string and is not converted, so the fallback comes back.
    EXPECT_EQ(prefs::GetInt("digits", 5), 5);
    prefs::DeleteAll();
    Quit();
    EXPECT_THAT(OnDisk(), testing::IsEmpty());
}

TEST_F(PreferencesTest, DamagedFilesAreKeptAsideAndTheGameStartsFresh) {
    // Enough keys to make the file longer than the 8192 bytes after which the third damage starts;
    // replace would throw on a shorter one.
    for (int i = 0; i < 500; ++i) prefs::SetInt(fmt::format("key {}", i), i);
    Quit();
    const std::string sound = ReadFile(file);
    const std::string damages[] = {"no database at all", sound.substr(0, sound.size() / 2),
                                   std::string(sound).replace(8192, 200, 200, '\xff')};
    std::vector<fs::path> kept;
    for (const std::string& damage : damages) {
        WriteFile(file, damage);
        Relaunch();
        ASSERT_TRUE(prefs::DamagedFile());
        kept.push_back(*prefs::DamagedFile());
        EXPECT_THAT(prefs::All(), testing::IsEmpty());
        prefs::SetInt("coins", 1);
        Quit();
        EXPECT_EQ(OnDisk().size(), 1u);
    }
    // Compared only after the last round, so a kept file that a later one had overwritten would be
    // noticed. EXPECT_TRUE keeps a failure from printing the whole binary content.
    for (std::size_t i = 0; i < kept.size(); ++i) EXPECT_TRUE(ReadFile(kept[i]) == damages[i]) << kept[i];
}

TEST_F(PreferencesTest, AFullDiskCostsOneErrorAndTheWriteIsTriedAgain) {
    ExpectError("Cannot save");
    prefs::SetInt("coins", 1);
    Step();
    {
        const FullDisk full;
        prefs::SetInt("coins", 2);
        RunFor(10);
        EXPECT_EQ(prefs::SavingTrouble(), prefs::Trouble::DiskFull);
    }
    EXPECT_EQ(log::ErrorCount(), 1);
    EXPECT_EQ(OnDisk(), (prefs::Values{{"coins", 1}}));
    // Nothing is set again here: the value that failed to save has to be written by a retry within
    // these three seconds.
    RunFor(3);
    EXPECT_EQ(OnDisk(), (prefs::Values{{"coins", 2}}));
    EXPECT_EQ(prefs::SavingTrouble(), prefs::Trouble::None);
}

TEST_F(PreferencesTest, WhatIsNoFileOrFolderIsToldAndLeftAloneUntilItIsGoneAndThenProgressIsSaved) {
    ExpectError("Cannot save");
    const fs::path data = folder.Path() / "data", db = data / "prefs.db";
    const auto folderAgain = [&] {
        fs::remove(data);
        fs::create_directory(data);
    };
    // Removes a link or pipe itself, or a folder if it is empty. For a folder with something in it
    // fs::remove throws, so this also shows that the game put nothing there.
    const auto noFile = [&] { fs::remove(db); };
    const struct {
        std::string name;
        std::function<void()> spoil, mend;
        prefs::Trouble trouble;
    } cases[] = {
        {"the data folder is a file", [&] { WriteFile(data, "notes"); }, folderAgain,
         prefs::Trouble::FolderIsFile},
        {"prefs.db is a folder", [&] { fs::create_directories(db); }, noFile, prefs::Trouble::NotAFile},
        {"prefs.db points nowhere",
         [&] { fs::create_directory(data), fs::create_symlink(data / "no/file", db); }, noFile,
         prefs::Trouble::NotAFile},
        // Which would wait forever for someone to write into it.
        {"prefs.db is a pipe", [&] { fs::create_directory(data), mkfifo(db.c_str(), 0600); }, noFile,
         prefs::Trouble::NotAFile},
    };
    for (const auto& [name, spoil, mend, trouble] : cases) {
        SCOPED_TRACE(name);
        // The game from the case before has to let go of its store before the folder is deleted.
        Quit();
        fs::remove_all(data);
        spoil();
        RuntimeSettings settings = DefaultSettings();
        settings.device.dataFolder = data;
        alarm(60); // a launch that hangs ends the test
        Launch(settings);
        alarm(0);
        prefs::SetInt("coins", 3);
        RunFor(5);
        EXPECT_EQ(prefs::SavingTrouble(), trouble);
        mend();
        RunFor(3);
        EXPECT_EQ(prefs::SavingTrouble(), prefs::Trouble::None);
        EXPECT_EQ(prefs::File(db).Read(), (prefs::Values{{"coins", 3}}));
    }
}

TEST_F(PreferencesTest, ProgressLoadsFromADiskThatIsAlreadyFull) {
    ExpectError("Cannot save");
    prefs::SetInt("coins", 5);
    Quit();
    {
        const FullDisk full;
        Relaunch();
        prefs::SetInt("coins", prefs::GetInt("coins") + 1);
        Step();
    }
    // The disk has room again, so quitting writes the 6 that the frame's end could not save.
    Quit();
    EXPECT_EQ(OnDisk(), (prefs::Values{{"coins", 6}}));
}

TEST_F(PreferencesTest, KillingTheWriterNeverTearsTheStore) {
    constexpr int kKeys = 40;
    // Runs in the forked child and never returns. Each round gives all keys the same number,
    // padded to 500 characters, and commits them together, so a torn write would show as keys from
    // different rounds. Closing the pipe after the first commit tells the parent that at least one
    // round is stored.
    const auto writeForever = [this](int readyPipe) {
        prefs::Open(folder.Path());
        for (int round = prefs::GetInt("round") + 1, frames = 0;; ++round, ++frames) {
            prefs::SetInt("round", round);
            for (int i = 0; i < kKeys; ++i) prefs::SetString(std::to_string(i), fmt::format("{:500}", round));
            prefs::Commit();
            if (frames == 0) close(readyPipe);
            if (frames % 5 == 4) prefs::Checkpoint();
        }
    };

    RandomGenerator dice(7);
    for (int kills = 0, lastRound = 0; kills < 25; ++kills) {
        // Closed before the fork, so the child does not inherit an open store.
        Quit();
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) writeForever(ready[1]);
        // The read below returns 0 only when no process holds the writing end any more, so the
        // parent has to close its own copy or it would wait forever.
        close(ready[1]);
        char nothing;
        EXPECT_EQ(read(ready[0], &nothing, 1), 0);
        close(ready[0]);
        usleep(useconds_t(dice.Range(0, 15'000)));
        kill(writer, SIGKILL);
        // Waits until the writer is really gone before the store is opened again.
        waitpid(writer, nullptr, 0);

        Relaunch();
        const int round = prefs::GetInt("round");
        // exchange returns the round found after the previous kill while storing the new one, so
        // each writer must have added at least one round that lasted.
        ASSERT_GT(round, std::exchange(lastRound, round));
        for (int i = 0; i < kKeys; ++i)
            ASSERT_EQ(prefs::GetString(std::to_string(i)), fmt::format("{:500}", round));
    }
}

} // namespace
