/*
 * Runs the local ads, journal, rater, privacy panel and debugger in a bare engine, with no game
 * around them. Start launches the engine on a temporary folder, installs services configured from
 * a JSON text and adds the behaviour object, in that order; the tests then call Tarnmoss() and
 * advance the engine by frames or seconds. A second Start in a test keeps the folder and the
 * results gathered so far, so later expectations also list earlier outcomes.
 */
#include "support/EngineTest.h"

#include "engine/canvas/Inspect.h"
#include "engine/platform/System.h"
#include "sdk/local/Journal.h"
#include "sdk/local/LocalServices.h"
#include "support/Files.h"

namespace {

using sdk::Tarnmoss;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class LocalServicesTest : public EngineTest {
protected:
    // Quits while folder and results still exist: members are destroyed before the base destructor
    // runs, and callbacks from ShowVideo write to results through this.
    ~LocalServicesTest() override { Quit(); }

    void Start(std::string_view config = "{}") {
        RuntimeSettings settings = DefaultSettings();
        settings.device.dataFolder = folder.Path();
        Launch(settings);
        // Done after Launch, which ends the previous runtime and starts a new one.
        sdk::Install(sdk::MakeLocalServices(sdk::Config::Parse(config, "config.json")));
        CreateObject("Services").Add<sdk::TarnmossBehaviour>();
    }

    void Tap(std::string_view name) {
        const auto buttons = canvas::Tappables();
        const auto button = std::ranges::find(buttons, name, &canvas::Tappable::name);
        // A missing button ends only this helper, since an assertion returns from the function it
        // stands in; the test is marked as failed but runs on.
        ASSERT_NE(button, buttons.end()) << name;
        input::feed::Press(button->pixel);
        input::feed::Release(button->pixel);
        // Press and release are queued together, and the frames that follow deliver them and let
        // the interface react.
        Step(3);
    }

    void ShowVideo() {
        Tarnmoss().ShowRewardedVideo(
            {PersistentOwner(), [this](bool watched) { results.push_back(watched); }}, "Shop");
    }

    TemporaryFolder folder;
    std::vector<bool> results;
};

TEST_F(LocalServicesTest, WhatIsWrongInAConfigurationIsNamedAndKeepsItsDefault) {
    Start(R"({"colour": 1, "cohort": 5, "ads": {"rewarded": "film", "interstitials": true},
              "records": {"Stray": {}, "Flat": 3,
                          "Tuning": {"On": "yes", "Count": 1e99, "Typo": 1, "Seconds": 2, "List": [4, 5]}}})");
    bool on = false;
    int count = 8;
    float seconds = 0;
    std::vector<int> list;
    const sdk::RecordField fields[] = {
        {"On", &on}, {"Count", &count}, {"Seconds", &seconds}, {"List", &list}};
    // Registered before the first frame, so that the end of the initialisation isn't missed.
    Tarnmoss().initFinished.Add(PersistentOwner(), [&] { Tarnmoss().FetchRecord("Tuning", fields); });
    Step();

    // On and Count keep their defaults, false and 8, because "yes" is no bool and 1e99 doesn't fit
    // an int. The whole number 2 is accepted for a float.
    EXPECT_EQ(std::tuple(on, count, seconds, list), std::tuple(false, 8, 2.f, std::vector{4, 5}));
    EXPECT_TRUE(Tarnmoss().IsRewardedVideoAvailable() && Tarnmoss().IsInterstitialAvailable());
    // ElementsAre is strict about number and order: exactly these eight warnings, and none for the
    // fields that were read.
    EXPECT_THAT(log::Recent(log::Level::Warning),
                ElementsAre(HasSubstr("colour"), HasSubstr("cohort"), HasSubstr("rewarded"),
                            HasSubstr("Flat"), HasSubstr("On"), HasSubstr("Count"), HasSubstr("Typo"),
                            HasSubstr("Stray")));
}

TEST_F(LocalServicesTest, AVideoStopsTheClocksAndPaysOnlyWhenWatchedToItsEnd) {
    Start();
    ShowVideo();
    const double before = time::Unscaled();
    // The video ends between 2.9 and 3.1 seconds, so nothing is paid before the first check and
    // the reward is there at the second. RunFor counts frames, so it advances even while the
    // clocks stand still.
    RunFor(2.9f);
    EXPECT_EQ(time::Unscaled(), before);
    EXPECT_THAT(results, IsEmpty());
    RunFor(0.2f);
    EXPECT_THAT(results, ElementsAre(true));

    ShowVideo();
    ShowVideo(); // one at a time
    RunFor(1);
    Tap("CloseAd");
    EXPECT_FALSE(application::IsSuspended());
    // Runs past the video's full length, to show that the closed one doesn't report again. The two
    // new entries are the refused second request and the early close.
    RunFor(5);
    EXPECT_THAT(results, ElementsAre(true, false, false));

    Start(R"({"ads": {"rewarded": "none"}})");
    ShowVideo();
    // Without ads the request still gets its answer, false, so a caller is never left waiting.
    EXPECT_THAT(results, ElementsAre(true, false, false, false));
}

TEST_F(LocalServicesTest, InterstitialsArePacedAndAlwaysComplete) {
    const auto isShown = [this](bool forced) {
        int completions = 0;
        Tarnmoss().ShowInterstitial({PersistentOwner(), [&] { ++completions; }}, forced, "Fail");
        // An ad that isn't shown completes before the call returns, so a count of zero here means
        // that one is on the screen.
        const bool shown = completions == 0;
        RunFor(4);
        EXPECT_EQ(completions, 1);
        return shown;
    };
    Start();
    // Even a forced one isn't shown, since this configuration doesn't turn interstitials on.
    EXPECT_FALSE(isShown(true));

    Start(R"({"ads": {"interstitials": true}})");
    EXPECT_TRUE(isShown(false));
    // Refused because it follows the last one too closely. The forced one after it ignores the
    // pacing, and 30 more seconds make an unforced one possible again.
    EXPECT_FALSE(isShown(false));
    EXPECT_TRUE(isShown(true));
    RunFor(30);
    EXPECT_TRUE(isShown(false));
}

TEST_F(LocalServicesTest, TheJournalHasALineForEachCallAndRotates) {
    Start();
    const auto journal = folder.Path() / "events.jsonl";
    // The score and the result are written among the properties, next to those passed in. For the
    // custom event below, the context is merged into them as well.
    Tarnmoss().OnGameFinished(true, 12, "3", {{"Completion", 0.5}});
    Tarnmoss().TrackCustomEvent({.name = "Say \"hi\"", .properties = {{"a", 1}}, .context = {{"b", "two"}}});
    EXPECT_EQ(
        ReadFile(journal),
        R"({"kind": "game_finished", "name": "3", "properties": {"Completion": 0.5, "score": 12, "won": true}}
{"kind": "event", "name": "Say \"hi\"", "properties": {"a": 1, "b": "two"}}
)");

    // Leaves room for 10 bytes, fewer than the next line needs, so that line must open a new file
    // and the old one moves to events.1.jsonl.
    std::filesystem::resize_file(journal, sdk::Journal::kMaxBytes - 10);
    Start();
    Tarnmoss().OnRewardedVideoButtonShown("Shop");
    EXPECT_EQ(ReadFile(journal), "{\"kind\": \"button_shown\", \"name\": \"Shop\", \"properties\": {}}\n");
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "events.1.jsonl"));
}

TEST_F(LocalServicesTest, TheRaterAsksOnceAndTakesNoTaps) {
    Start();
    CreateObject("Rater").Add<sdk::AppRater>().minimumGamesPlayed = 2;
    const auto asksAfterAWin = [this] {
        Tarnmoss().OnGameStarted("1", {});
        Tarnmoss().OnGameFinished(true, 0, "1", {});
        RunFor(1);
        // Looked up a second after the win, when the question would be showing: a tap there must
        // still reach the game.
        EXPECT_FALSE(pointer::GraphicAt({screen::Width() / 2, screen::Height() - 75}));
        const bool asks = !canvas::VisibleTexts().empty();
        // Lets the question disappear, so that its text can't count for the next win.
        RunFor(10);
        return asks;
    };
    // One game is below the minimum of 2, the second reaches it, and the third must not ask again.
    EXPECT_FALSE(asksAfterAWin());
    EXPECT_TRUE(asksAfterAWin());
    EXPECT_FALSE(asksAfterAWin());
}

TEST_F(LocalServicesTest, PanelsOpenAndCloseAndDebugButtonsGoWithTheirOwners) {
    Start();
    Tarnmoss().ShowPrivacySettings();
    RunFor(1);
    Tap("ClosePrivacy");
    EXPECT_THAT(canvas::VisibleTexts(), IsEmpty());

    Object& owner = CreateObject("Cheats");
    int cheats = 0;
    Tarnmoss().AddDebugButton("Win", {owner, [&] { ++cheats; }});
    input::feed::KeyDown(Key::F1);
    Step(2);
    Tap("Win");
    EXPECT_EQ(cheats, 1);
    // The button was registered with this owner, so its row has to go when the owner does.
    owner.Destroy();
    Step(2);
    EXPECT_EQ(Tarnmoss().DebuggerRows().ChildCount(), 0);
    Tap("CloseDebugger");
    EXPECT_THAT(canvas::Tappables(), IsEmpty());
}

TEST_F(LocalServicesTest, TheDebuggerListsTheGamesRowsFirstAndGrowsWithThemUpToTheScreen) {
    Start();
    Object& scene = CreateObject("Scene");
    Tarnmoss().AddDebugButton("Capture", {scene, [] {}});
    Object& rows = Tarnmoss().DebuggerRows();
    const auto addRows = [&rows](int count) {
        for (int i = 0; i < count; ++i) rows.AddChild("Row").SetSizeDelta({820, 124});
    };
    // As the game's cheats do, at the first opening.
    Tarnmoss().debuggerHiddenChanged.Add(scene, [&](bool) { addRows(3); });
    input::feed::KeyDown(Key::F1);
    Step(2);
    // Three rows from the callback and Capture make four. Capture was added first and yet has to
    // come last.
    ASSERT_EQ(rows.ChildCount(), 4);
    EXPECT_EQ(rows.Child(3).name, "Capture");
    const Object &panel = *rows.Parent()->Parent(), &screenRect = *panel.Parent();
    const float fitted = panel.Size().y;
    EXPECT_LT(fitted, screenRect.Size().y / 2) << "no taller than its rows";
    // World y grows upwards, so this is the gap between the last row's lower edge and the panel's.
    const float below = rows.Child(3).WorldRect().min.y - panel.WorldRect().min.y;
    EXPECT_TRUE(below > 0 && below < 100)
        << "the last row shows whole, just above the panel's bottom: " << below;

    // With these, the 33 plain rows alone come to 4092 units, which is meant to exceed what the
    // panel may show.
    addRows(30);
    Step(2);
    EXPECT_EQ(rows.Child(rows.ChildCount() - 1).name, "Capture");
    EXPECT_FLOAT_EQ(panel.Size().y, screenRect.Size().y - 120) << "the rest scrolls";
    // The last row's top lies below the panel's bottom, so it can be reached only by scrolling.
    EXPECT_LT(rows.Child(rows.ChildCount() - 1).WorldRect().max.y, panel.WorldRect().min.y);
}

} // namespace
