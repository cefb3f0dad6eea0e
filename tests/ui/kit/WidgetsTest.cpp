/*
 * Exercises the animated widgets on a simulated canvas: bars, timers, curtains, coin bursts,
 * sequences, layouts and banners. A test wires a widget's public fields by hand, starts it, lets
 * time or frames pass and checks what is drawn or reported. Several tests interrupt or overlap an
 * animation on purpose, because leftovers of the first run would show in the second. Expected
 * rectangles are in screen units with y growing upwards.
 */
#include "engine/canvas/CanvasTest.h"

#include "ui/kit/Kit.h"

namespace {

using namespace quarn;

// GoogleTest builds a new fixture for each test, so both counters start at 0 every time.
class WidgetsTest : public CanvasTest {
protected:
    // Init is called by hand because the health bar test sets fills before a frame has run.
    QibSlider& Layer() {
        auto& slider = Box(root, "Layer").Add<QibSlider>();
        slider.Init();
        return slider;
    }

    // Counts each coin that arrives in arrivals and each finished burst in completions. Interval
    // and amount are left to the test.
    QibCurrencyExplosion& Burst() {
        auto& burst = root->AddChild("Burst").Add<QibCurrencyExplosion>();
        burst.sprite = Sprite::Named("icons/coin");
        burst.source = root->AddChild("Source");
        burst.target = root->AddChild("Target");
        burst.ObjectComplete.Add(root, [this] { ++arrivals; });
        burst.ExplosionComplete.Add(root, [this](auto&) { ++completions; });
        return burst;
    }

    int arrivals = 0, completions = 0;
};

TEST_F(WidgetsTest, AHealthBarShowsWhatItsLabelSaysAfterAnySet) {
    auto& bar = root->Add<QibHealthBar>();
    bar.inner = root->AddChild("Inner");
    for (auto* layer : {&bar.health, &bar.damage, &bar.highlightYellow, &bar.highlightWhite})
        *layer = Layer();
    bar.label = bar.inner->Add<Text>();
    bar.labelFormat = "{0}/{1}";

    // A Set has to win over an animation cut off after 0.1 s as well as over one given a full
    // second. The second that follows each Set would reveal a tween that still moves the bar.
    for (const float animatedFor : {0.1f, 1.f}) {
        bar.Set(100, 80);
        bar.Animate(100, 60);
        RunFor(animatedFor);
        EXPECT_LT(bar.health->CurrentFill(), 0.8f);
        bar.Set(100, 80);
        RunFor(1);
        EXPECT_EQ(bar.label->text, "80/100");
        // The layer is 200 wide, from 440 to 640. 80 of 100 fills 160 of that, so the right edge
        // lies at 600.
        EXPECT_THAT(bar.health->object.WorldRect().min, IsAt(440, 860));
        EXPECT_THAT(bar.health->object.WorldRect().max, IsAt(600, 1060));
        EXPECT_EQ(bar.inner->LocalScale(), Vec3(1));
    }
    // A maximum of 0 must give an empty bar, not the result of dividing 5 by 0.
    bar.Set(0, 5);
    EXPECT_EQ(bar.health->CurrentFill(), 0);
}

TEST_F(WidgetsTest, ATimerCallsOnceForEachLoop) {
    auto& timer = root->Add<QibTimer>();
    // Three loops and the call at once make 4. Zero and other negative counts make none. The
    // endless timer ticks at 0.5, 1, 1.5, 2 and 2.5 s, which makes 5; stopping at 2.75 s keeps
    // clear of the next tick, so a frame more or less changes nothing.
    for (const auto& [loops, atOnce, expected] :
         {std::tuple{3, true, 4}, {0, false, 0}, {-2, false, 0}, {kForever, false, 5}}) {
        int calls = 0;
        timer.StartTimerTween(0.5f, loops, {root, [&] { ++calls; }}, atOnce);
        RunFor(2.75f);
        // The callback refers to calls, which ends with this pass, and the same timer is used
        // again in the next.
        timer.ClearTimerTweens();
        EXPECT_EQ(calls, expected) << loops;
    }
}

TEST_F(WidgetsTest, ACurtainFadesByRoutineWhileTheGameIsPaused) {
    auto& curtain = root->Add<QibLoadingPanel>();
    curtain.fadeContent = root->Add<CanvasGroup>();
    curtain.content = root->AddChild("Content");
    curtain.fadeInSettings.duration = 0.2f;
    curtain.FadeInComplete.Add(root, [this](auto&) { ++completions; });
    Step();
    time::SetScale(0);
    curtain.StartRoutine(curtain.FadeInAsync());
    // Frames still pass at time scale 0, so the routine must count unscaled time to finish its 0.2
    // s fade.
    Step(20);
    EXPECT_EQ(completions, 1);
    EXPECT_GE(curtain.fadeContent->alpha, 1);
    EXPECT_FALSE(curtain.content->IsActive());
}

TEST_F(WidgetsTest, ABurstOfFiftyIsOneDrawCallAndCompletesAfterItsLastPop) {
    QibCurrencyExplosion& burst = Burst();
    // Without an interval the coins start together, so all fifty are in the air when the list is
    // painted.
    burst.explodeInterval = 0;
    burst.Trigger(50);
    Step(5);
    DrawList list;
    canvas::Paint(list);
    EXPECT_EQ(list.batches.size(), 1u);
    // Fifty quads of four corners each. Sharing one sprite lets them go into a single batch.
    EXPECT_EQ(list.vertices.size(), 200u);

    ASSERT_TRUE(RunUntil([&] { return completions == 1; }));
    EXPECT_EQ(arrivals, 50);
    EXPECT_EQ(burst.target->LocalScale(), Vec3(1));
}

TEST_F(WidgetsTest, ABurstOfNothingCompletesAtOnceAndAStoppedOneNever) {
    QibCurrencyExplosion& burst = Burst();
    burst.Trigger(0);
    EXPECT_EQ(completions, 1);

    // Stops the burst from within its own first arrival. One coin is counted, and completions
    // keeps the 1 from the empty burst.
    burst.ObjectComplete.Add(root, [&] { burst.Stop(); });
    burst.Trigger(10);
    RunFor(3);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(completions, 1);
}

TEST_F(WidgetsTest, OverlappingCoinFlightsBothResolveAndLeaveNoCoins) {
    auto& screen = root->AddChild("Coins").Add<ScreenspaceCurrencyScreen>();
    screen.prototypeImage = Box(screen.object, "Prototype").Get<Image>();
    screen.Remove.Add(root, [this] { ++arrivals; });
    EXPECT_TRUE(screen.Play(0, {}, {}, {}).IsResolved());

    // The second flight starts while the first is under way, and each promise must resolve for its
    // own coins. Together they remove 2 + 20 = 22, and the one child left over is the prototype.
    const Promise both = Promise::All({screen.Play(2, {}, {}, {}), screen.Play(20, {}, {}, {})});
    ASSERT_TRUE(RunUntil([&] { return both.IsResolved(); }));
    EXPECT_EQ(arrivals, 22);
    EXPECT_EQ(screen.object.ChildCount(), 1);
    EXPECT_FALSE(screen.object.IsActive());
}

TEST_F(WidgetsTest, ASequenceOverlapsItsViewsAndHidesFromTheLast) {
    auto& fade = Box(root, "Fading").Add<FadeAnimationView>();
    auto& move = Box(root, "Moving").Add<MoveAnimationView>();
    fade.duration = move.duration = 1;
    auto& sequence = root->Add<AnimationSequenceController>();
    sequence.sequence = {fade, move};

    const Promise shown = sequence.Play(true);
    // Checked before a frame has run: Play itself must put the moving view beyond the left edge,
    // or it would flash in its final place.
    EXPECT_LT(move.object.WorldRect().max.x, 0);
    // Two views of 1 s each would take 2 s in a row. Still pending at 1.5 s and resolved by 1.7 s,
    // the second must start before the first has ended.
    RunFor(1.5f);
    EXPECT_TRUE(shown.IsPending());
    RunFor(0.2f);
    EXPECT_TRUE(shown.IsResolved());

    sequence.Play(false);
    RunFor(0.7f);
    // Hiding runs backwards, so the fading view, first in the list, is still fully opaque at 0.7
    // s.
    EXPECT_EQ(fade.object.Get<Image>()->color.a, 1);
    RunFor(1.3f);
    EXPECT_EQ(fade.object.Get<Image>()->color.a, 0);
}

TEST_F(WidgetsTest, ACardTiltsNoFurtherThanItsLimit) {
    Object& card = root->AddChild("Card");
    const Object& layer = card.AddChild("Layer");
    card.Add<ParallaxUI>().SetMoving(true);
    Step();
    EXPECT_FLOAT_EQ(layer.Position().z, -400);
    input::feed::KeyDown(Key::Right);
    // The key stays down, and four seconds are enough for the tilt to settle at its limit.
    RunFor(4);
    EXPECT_NEAR(card.LocalEuler().y, 15, 0.01f);
    input::feed::Gyroscope({-1, 0, 0});
    RunFor(4);
    EXPECT_NEAR(card.LocalEuler().x, 10, 0.01f);
}

TEST_F(WidgetsTest, AFlexibleGridSharesItsRoomAndBearsHavingNoCells) {
    using enum FlexibleGridLayout::FitType;
    auto& grid = Box(root, "Grid", {150, 100}, {300, 200}).Add<FlexibleGridLayout>();
    grid.spacing = Vec2{10};
    // Lays out the grid while it has no children, where a division by the number of cells would go
    // wrong.
    canvas::UpdateLayout();
    for (int i = 0; i < 5; ++i) grid.object.AddChild("Cell");
    for (const auto fit : {FixedRows, FixedColumns, Height, Uniform}) {
        grid.fitType = fit;
        canvas::UpdateLayout();
        EXPECT_EQ(grid.rows, fit == Height ? 3 : fit == Uniform ? 2 : 0);
    }
    // Uniform comes last and puts five cells in 3 columns and 2 rows. A cell is (300 - 2 * 10) / 3
    // = 93.33 wide and (200 - 10) / 2 = 95 high. The fifth is in the middle of the bottom row, so
    // it starts at 93.33 + 10 = 103.33.
    EXPECT_THAT(grid.object.Child(4).WorldRect().min, IsAt(103.33, 0));
    EXPECT_THAT(grid.object.Child(4).WorldRect().max, IsAt(196.67, 95));
}

TEST_F(WidgetsTest, MarginsGrowOnlyOnAScreenMoreThanTwiceAsTallAsWide) {
    Object& area = root->AddChild("Area");
    area.SetAnchors(Vec2{0}, Vec2{1});
    area.SetActive(false);
    auto& scaler = area.Add<UIScaler>();
    scaler.uiMargins = area;
    // At a width of 1080, a height of 2160 is exactly twice as much and keeps the smaller margins.
    // 2340 is past the limit: the bottom margin grows from 170 to 250 and the top one from 0 to
    // 2340 - 2240 = 100.
    for (const auto& [height, bottom, top] : {std::tuple{2160, 170, 2160}, {2340, 250, 2240}}) {
        device->screenSize.y = height;
        Step();
        scaler.UpdateMargins();
        EXPECT_THAT(area.WorldRect().min, IsAt(0, bottom));
        EXPECT_THAT(area.WorldRect().max, IsAt(1080, top));
    }
}

TEST_F(WidgetsTest, ASecondBannerStartsOverAndBringsItsPictureBack) {
    auto& banner = root->AddChild("Banner").Add<NotificationBanner>();
    banner.m_NotificationText = banner.object.Add<Text>();
    banner.m_NotificationImage = banner.object.AddChild("Picture").Add<Image>();
    banner.m_NotificationData = {"News", {.m_DissapearDelay = 2, .m_Offset = -200, .m_Duration = 0.5f}};

    banner.ShowNotificationBanner({}, "First", false);
    EXPECT_FALSE(banner.m_NotificationImage->object.IsActive());
    RunFor(1.5f);
    banner.ShowNotificationBanner(Sprite::Named("icons/ball"), "", false);
    RunFor(1.5f);
    EXPECT_TRUE(banner.m_NotificationImage->object.IsActive());
    EXPECT_EQ(banner.m_NotificationText->text, "News");
    // Three seconds after the first call but only 1.5 after the second, the banner must still be
    // out, so the second call has restarted the delay. Its empty text falls back to the title in
    // the data.
    EXPECT_NEAR(banner.object.LocalPosition().y, -200, 8);
    RunFor(3);
    EXPECT_NEAR(banner.object.LocalPosition().y, 0, 0.1f);
}

} // namespace
