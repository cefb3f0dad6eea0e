/*
 * Plays a small scene of three buttons through the driver's text commands and checks the answers,
 * which are JSON. The scene keeps its count in prefs, so a test can read the effect of a pointer
 * command with a later command, and the prefs "faulty" and "mayLeave" switch on an error and a
 * dead end in the middle of a test. Succeed takes lines that must work, ErrorOf takes lines whose
 * refusal is the point. Neither stops the test, so lines after a failed one still run in whatever
 * state it left.
 */
#include "support/EngineTest.h"

#include "drive/Driver.h"
#include "sdk/local/Widgets.h"
#include "support/Files.h"

namespace {

using namespace quarn;
using testing::HasSubstr;

/// A button that counts its taps, one that is switched off, and one that leaves nothing to do.
void BuildCounter(Object& scene) {
    using namespace sdk::widgets;
    Object& root = scene.AddChild("Canvas");
    root.Add<Canvas>();
    // Taken once per build of the scene, so it tells what a launch found in the store, while
    // "taps" goes on counting.
    prefs::SetInt("tapsAtLaunch", prefs::GetInt("taps"));
    TextButton(root, "Count", "One more", {{0, 300}, {400, 150}}, kGreen,
               {root, [] {
                    // "faulty" is looked up on each tap and not when the scene is built, so
                    // setting it takes effect without a relaunch.
                    prefs::SetInt("taps", prefs::GetInt("taps") + 1);
                    Tarnmoss().TrackCustomEvent({.name = "Counted"});
                    if (prefs::Has("faulty")) log::Error("the counter broke");
                }});
    // Present and drawn but not interactable: a tap on it must fail, and "expect no button Locked"
    // must hold.
    TextButton(root, "Locked", "No", {{}, {400, 150}}, kRed, {}).Get<Button>()->interactable = false;
    // Destroying the canvas takes all three buttons with it. Until "mayLeave" is set a tap here
    // does nothing, so the monkey can hit this button without ending its run.
    TextButton(root, "Leave", "Bye", {{0, -300}, {400, 150}}, kRed, {root, [&root] {
                                                                         if (prefs::Has("mayLeave"))
                                                                             root.Destroy();
                                                                     }});
}

class DriverTest : public testing::Test {
protected:
    // Members are constructed before this body runs, so whatever the driver logged while being
    // constructed is dropped along with what earlier tests left.
    DriverTest() { log::Forget(); }

    void Succeed(std::initializer_list<std::string_view> lines) {
        for (const std::string_view line : lines) {
            const auto answer = driver.Execute(line);
            EXPECT_TRUE(answer->ok) << line << ": " << answer->json;
        }
    }
    Data Ask(std::string_view line) { return Data::Parse(driver.Execute(line)->json, "the answer"); }
    // An answer without an "error" field reads as "none", which lets a test tell refusal from
    // success by one string.
    std::string ErrorOf(std::string_view line) { return Ask(line).Get<std::string>("error", "none"); }

    drive::Driver driver{{}, {"Counter", [] { scenes::Register("Counter", BuildCounter); }}};
};

TEST_F(DriverTest, PlaysByPointerAndKeepsItsDataOverARelaunch) {
    // The count goes from 5 to 8: one tap by name, one by caption and one by pixel. The press is
    // dragged off the button before its release and must not count. At half the canvas scale, 300
    // units above the middle are 150 pixels over 480, hence 630. The relaunched scene must find
    // the 8 in the store, and "ne mo" matches as a part of "One more".
    Succeed({"set taps 5", "set \"a name\" \"two words\"", "set real 2.0", "expect pref tapsAtLaunch 5",
             "tap Count", "tap \"One more\"", "tap 270 630", "press Count", "move 0 0", "release",
             "expect pref taps 8", "expect sound click", "expect event event:Counted", "relaunch",
             "expect pref tapsAtLaunch >= 8", "until text \"ne mo\" 0", "expect no button Locked"});
    const Data state = Ask("state");
    EXPECT_EQ(state["prefs"]["a name"].As<std::string>(), "two words");
    // Dump compares the text, so a real number that came back as the integer 2 would be noticed.
    EXPECT_EQ(state["prefs"]["real"].Dump(), "2.0");
    EXPECT_EQ(state["buttons"][0]["text"].As<std::string>(), "One more");
    EXPECT_NEAR(state["buttons"][0]["y"].As<int>(), 630, 1);
    EXPECT_EQ(state["phase"].Dump(), "null");
}

TEST_F(DriverTest, HearsTheGameUntilItHasQuit) {
    struct Farewell final : Component {
        void OnFirstFrame() override { audio::Play("click"); }
        // Plays a sound while the game is going down, when the driver may already be partly
        // destroyed.
        void OnQuit() override { audio::Play("click"); }
    };
    const auto build = [](Object& scene) { scene.AddChild("Farewell").Add<Farewell>(); };
    // Held in an optional so that reset can destroy the driver at a chosen point inside the test.
    std::optional<drive::Driver> leaving(std::in_place, Options{},
                                         Opening{"Farewell", [=] { scenes::Register("Farewell", build); }});
    // Shows that the driver hears sounds at all; without this the quiet end below would prove
    // nothing.
    EXPECT_TRUE(leaving->Execute("expect sound click")->ok);
    leaving.reset(); // the sanitizers catch a driver that has forgotten what it heard by then
}

TEST_F(DriverTest, WhatDoesNotHoldOrMakesNoSenseFails) {
    // Each line is wrong in its own way: a missing, surplus or senseless argument, an unclosed
    // quote, a number that overflows, or a condition that is false. As "taps" is unset,
    // tapsAtLaunch is 0, so "> 0" is false, and the string "0" is not the number 0. A pref that is
    // absent fails even a "!=" test.
    for (const char* line : {"tap Locked",
                             "tap Missing",
                             "tap",
                             "wait -1",
                             "wait nan",
                             "wait 1 2",
                             "key Meta",
                             "set taps {",
                             "set taps 1e999",
                             "drag 0 0 1e30 0 1",
                             "type \"open",
                             "until scene Moon 1",
                             "until weather fine",
                             "expect pref tapsAtLaunch > 0",
                             "expect pref tapsAtLaunch \"0\"",
                             "expect pref missing != 1",
                             "expect no text Bye",
                             "expect sound win",
                             "expect event Counted",
                             "expect error anything"})
        EXPECT_NE(ErrorOf(line), "none") << line;

    // With the privacy screen up, the refusal has to mention ClosePrivacy and not merely say that
    // the tap failed.
    Tarnmoss().ShowPrivacySettings();
    EXPECT_THAT(ErrorOf("tap Count"), HasSubstr("ClosePrivacy"));
}

TEST_F(DriverTest, TheMonkeyFindsErrorsAndDeadEnds) {
    // With neither pref set no button can do harm, so this run has to pass; it shows that the
    // later failures come from the prefs.
    Succeed({"monkey 40", "set faulty 1"});
    EXPECT_THAT(ErrorOf("monkey 60"), HasSubstr("the counter broke"));
    // "faulty" stays set for the last run, so that run counts on the error expected here no longer
    // ending it before the buttons are gone.
    Succeed({"expect error broke", "set mayLeave 1"});
    EXPECT_THAT(ErrorOf("monkey 120"), HasSubstr("stuck"));
}

TEST_F(DriverTest, DrawsWhenAsked) {
    const TemporaryFolder folder;
    Succeed({fmt::format("shot {}/a.png", folder.Path().string())});
    // A PNG starts with one byte that is not a letter, followed by the letters PNG, so four bytes
    // are read and searched.
    EXPECT_THAT(ReadFile(folder.Path() / "a.png").substr(0, 4), HasSubstr("PNG"));
    // The folder "no" is never created, so the write has to fail and say so.
    EXPECT_THAT(ErrorOf(fmt::format("shot {}/no/a.png", folder.Path().string())), HasSubstr("cannot write"));
    EXPECT_GT(Ask("profile 0.05")["draw_calls"].As<int>(), 0);
}

} // namespace
