/*
 * Tests the parts that screens are made of: the day streak, step fills, phase transitions, video
 * buttons and the reward overlay. Most tests build one part in a small scene, raise the event or
 * swap the service it listens to, and compare its look after a set time. The times are chosen just
 * before or after a delay ends, so they depend on the durations set in the test or built into the
 * part. Services and stored values live in a temporary folder.
 */
#include "support/EngineTest.h"

#include "content/screens/CoinFlyIn.h"
#include "content/screens/Motion.h"
#include "content/style/Style.h"
#include "engine/canvas/Inspect.h"
#include "engine/platform/System.h"
#include "framework/flow/FSMManager.h"
#include "framework/services/CurrencyManager.h"
#include "framework/services/RewardedCoins.h"
#include "framework/services/VideoButtons.h"
#include "sdk/local/LocalServices.h"
#include "ui/kit/panels/NotificationBanner.h"
#include "ui/screens/DayStreak.h"
#include "ui/screens/ReviveView.h"
#include "ui/screens/TransitionView.h"

namespace {

using namespace quarn;

class ScreenPartsTest : public EngineTest {
protected:
    // Quitting here comes before the folder is destroyed, because members go only after the
    // destructor's body has run.
    ~ScreenPartsTest() override { Quit(); }

    // A second call in the same test swaps the services under a running screen, as if a video had
    // become available.
    void SetVideoReady(bool ready) {
        device->dataFolder = folder.Path();
        sdk::Install(sdk::MakeLocalServices(
            {.rewarded = ready ? sdk::Config::Rewarded::Card : sdk::Config::Rewarded::None}));
    }

    TemporaryFolder folder;
};

TEST_F(ScreenPartsTest, TheDayStreakCountsCalendarDays) {
    using namespace std::chrono;
    RuntimeSettings settings = DefaultSettings();
    // Five minutes past midnight separates calendar days from spans of 24 hours. 12/31 at 23:59 is
    // six minutes ago and 12/31 at 00:00 is 24 hours and five minutes ago, yet both count as the
    // day before.
    settings.calendarStart = local_days(2027y / January / 1) + 5min;
    Launch(settings);

    const std::pair<const char*, DayStreak> cases[] = {
        {"12/31/2026 23:59:00", DayStreak::NextDay}, {"12/31/2026 00:00:00", DayStreak::NextDay},
        {"01/01/2027 00:01:00", DayStreak::SameDay}, {"12/20/2026 10:00:00", DayStreak::Broken},
        {"01/01/2026 00:05:00", DayStreak::Broken},  {"01/02/2027 00:00:00", DayStreak::Broken},
        {"31/12/2026 10:00:00", DayStreak::SameDay}, {"", DayStreak::SameDay}};
    for (const auto& [stored, streak] : cases) {
        prefs::SetString("DateInitialized", stored);
        EXPECT_EQ(CheckDayStreak(), streak) << stored;
        // The check also stores the present moment, whatever the streak was and even when the old
        // text could not be read as a date.
        EXPECT_EQ(prefs::GetString("DateInitialized"), "01/01/2027 00:05:00");
    }
}

TEST_F(ScreenPartsTest, AnEmptyBarHasReachedEveryStepAndNoMore) {
    for (const int count : {-1, 0, 3, 4, 6, 10}) {
        auto& steps = CreateObject("Steps").Add<StepFill>();
        steps.m_StepsCount = count;
        Step();
        EXPECT_FALSE(steps.HasReachedStep(0.95f));
        while (steps.HasReachedStep(0)) ++steps.CurrentStepIndex;
        // The loop above ends only because HasReachedStep turns false once the index equals the
        // count. A count of -1 has to act like 0.
        EXPECT_EQ(steps.CurrentStepIndex, std::max(count, 0));
    }
}

TEST_F(ScreenPartsTest, APhaseViewSlidesInForItsPhasesAndOutForOthers) {
    const Object& card = Build([](Object& self) {
        self.SetAnchoredPosition({40, 300});
        auto& view = self.Add<GamePhaseTransitionView>();
        view.m_TransitionType = ETransitionType::VERTICAL;
        view.m_TransitionData = {.m_Delay = 0.5f, .m_Duration = 0.2f};
        view.m_TargetGamePhases = {GamePhase::MAIN_MENU};
    });
    Step();
    const auto placeAfter = [&](GamePhase phase, float seconds) {
        FSMManager::onGamePhaseChanged.Raise(phase, phase);
        RunFor(seconds);
        return card.AnchoredPosition();
    };
    // 0.8 s covers the delay of 0.5 s and the slide of 0.2 s, so the card is back in the place it
    // was built with.
    EXPECT_EQ(placeAfter(GamePhase::MAIN_MENU, 0.8f), Vec2(40, 300));
    // Only 0.3 s have passed and the card is already out: leaving does not wait for the delay.
    EXPECT_EQ(placeAfter(GamePhase::GAME, 0.3f), Vec2(40, 0));
    // Still within the 0.5 s delay, so the card has not begun to return.
    EXPECT_EQ(placeAfter(GamePhase::MAIN_MENU, 0.4f), Vec2(40, 0));
}

TEST_F(ScreenPartsTest, AScreensVideoButtonWaitsForAVideoAndThenCountsDown) {
    // The using declaration makes the check public, so that the test can call it.
    struct Screen : VideoButtonView<Screen> {
        using VideoButtonView::CheckRewardedVideo;
    };
    SetVideoReady(false);
    Screen& screen = *Build([](Object& root) {
                          auto& view = AddFader<Screen>(root);
                          view.m_RVButton = VideoButton(root, "Video", "Watch");
                          view.m_VisualTimer = Meter(root);
                          view.m_EnableRewardedVideo = true;
                      }).Get<Screen>();
    const auto look = [&] {
        return std::pair(screen.m_RVButton->interactable, screen.object.GetInChildren<Text>()->color.a);
    };

    screen.CheckRewardedVideo();
    RunFor(6);
    EXPECT_EQ(look(), std::pair(false, 0.5f));
    SetVideoReady(true);
    RunFor(2);
    EXPECT_EQ(look(), std::pair(true, 1.f));
    // The countdown lasts 5 s and starts when the video turns up, not with the check: 2 s later 3
    // are left. Had it started with the check, the 6 s without a video would have used it up.
    EXPECT_NEAR(screen.m_VisualTimer->Value(), 3, 0.05f);
    RunFor(3.1f);
    EXPECT_EQ(look(), std::pair(false, 0.5f));
}

TEST_F(ScreenPartsTest, ASpinnerHoldsItsButtonUntilAVideoLoadsAndLeavesNoListener) {
    SetVideoReady(false);
    Object& button = Build([](Object& self) {
        self.Add<Image>().color = palette::kGo;
        self.Add<Button>();
        self.Add<RVLoadingSprite>().HandleInteractivity = true;
    });
    const auto look = [&] {
        return std::pair(button.Get<Button>()->interactable, button.Get<Image>()->color);
    };
    RunFor(0.3f);
    // A failed load must change nothing: the button stays off, white and turning.
    Tarnmoss().rewardedVideoLoaded.Raise(false);
    EXPECT_EQ(look(), std::pair(false, kWhite));
    EXPECT_NE(button.LocalEuler().z, 0);

    button.SetActive(false);
    // An inactive button must not hear of a later load, and coming back must add its listener
    // again.
    EXPECT_EQ(Tarnmoss().rewardedVideoLoaded.ListenerCount(), 0);
    button.SetActive(true);
    RunFor(0.3f);
    Tarnmoss().rewardedVideoLoaded.Raise(true);
    Step(5);
    EXPECT_EQ(look(), std::pair(true, palette::kGo));
    EXPECT_EQ(button.LocalEuler().z, 0);
}

TEST_F(ScreenPartsTest, ThePublishersRewardIsPaidOnceAlsoWhenItsAnimationIsCutShort) {
    Build([](Object& scene) { RewardedCoinsOverlay(scene); });
    const auto callbacks = scenes::Find<BriveltonRewardedInterstitialCallbacks>();
    callbacks->AddSoftCurrency(80);
    RunFor(0.9f);
    EXPECT_THAT(canvas::VisibleTexts(), testing::ElementsAre("100"));
    RunFor(0.2f);
    // The player starts with 100, and the total on show changes to 180 between 0.9 and 1.1 s.
    EXPECT_THAT(canvas::VisibleTexts(), testing::ElementsAre("180"));
    RunFor(2);
    EXPECT_THAT(canvas::VisibleTexts(), testing::IsEmpty());

    callbacks->AddHardCurrency(5);
    // Ends the animation before it can finish, so the payment must not hang on its last step. 100
    // + 80 + 5 = 185 also shows that neither reward was paid twice.
    tween::KillAll();
    RunFor(2);
    EXPECT_EQ(CurrencyManager::GetCurrency(), 185);
}

} // namespace
