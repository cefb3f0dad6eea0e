/*
 * Makes saving fail twice, first with a file where the data folder belongs and then with a full
 * disk, and follows the notice the player sees. After each failure is lifted, the preferences must
 * reach the disk through the game's own next tries.
 */
#include "support/GameTest.h"

#include "engine/platform/PreferenceFile.h"
#include "support/Files.h"
#include "support/FullDisk.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kTitle = "Progress is not being saved";

class Unsaved : public testing::Test {
protected:
    // The assertion leaves only this helper, so a failed command does not end the calling test.
    void Do(const std::string& command) {
        const auto answer = driver->Execute(command);
        ASSERT_TRUE(answer && answer->ok) << command << " => " << (answer ? answer->json : "");
    }
    // Reads the file afresh, so it shows what was saved and not what the running game holds.
    prefs::Values OnDisk() const { return prefs::File(data / "prefs.db").Read(); }

    TemporaryFolder home;
    fs::path data = home.Path() / "data";
    // Built inside the test, after the obstacle is in place. Declared last, it is destroyed before
    // the folder it uses.
    std::optional<drive::Driver> driver;
};

TEST_F(Unsaved, ThePlayerIsToldOnceWhyAndPlayGoesOnUntilSavingWorksAgainAndTheNoticeGoes) {
    WriteFile(data, "notes");
    driver.emplace(Options::Parse({"--data-dir", data.string()}, Options::Audience::Driver));
    Do(fmt::format("until text \"{}\" 3", kTitle));
    Do("expect text \"The data folder is a file.\"");
    Do("expect error \"Cannot save\"");
    // It says so once: the tries that follow every few seconds bring it back no more.
    Do("wait 12");
    Do(fmt::format("expect no text \"{}\"", kTitle));
    Do("play 1");
    Do("expect pref currentMaxLevel 1");

    fs::remove(data);
    fs::create_directory(data);
    // Nothing new is set here: the level won earlier has to be written by a later try.
    Do("wait 3");
    EXPECT_EQ(std::get<int>(OnDisk().at("currentMaxLevel")), 1);

    // Another spell is told again, and the notice leaves with it, long before its own time.
    {
        const FullDisk full;
        // Gives the game something to save while the disk is full.
        prefs::SetInt("note", 1);
        Do(fmt::format("until text \"{}\" 3", kTitle));
        Do("expect text \"The disk is full.\"");
    }
    Do(fmt::format("until no text \"{}\" 3", kTitle));
    EXPECT_EQ(std::get<int>(OnDisk().at("note")), 1);
    driver->Quit();
    EXPECT_THAT(driver->UnexpectedErrors(), testing::IsEmpty());
}

} // namespace
