/*
 * Runs the kit's buttons, highlights, pulses and panels through simulated input and time, then
 * reads the transforms they leave. Each canvas test builds an element, steps frames and compares
 * scale, size or position. Comparing with exactly 1 checks that an element is fully restored,
 * while a tolerance goes with a sample taken in the middle of an animation. The last test needs no
 * canvas and checks colour arithmetic alone.
 */
#include "engine/canvas/CanvasTest.h"

#include "content/style/Style.h"
#include "ui/kit/Kit.h"

namespace {

using namespace quarn;
using PressAndPulseTest = CanvasTest;

TEST_F(PressAndPulseTest, APressedButtonAlwaysComesBackUpAndOneSwitchedOffNeverGoesDown) {
    Button& button = NotedButton(root, "Button");
    button.object.Add<QibButton>();
    const auto scaleAfterAWhile = [&] {
        RunFor(0.3f);
        return button.object.LocalScale().x;
    };
    Step();
    Press(kMiddle);
    EXPECT_FLOAT_EQ(scaleAfterAWhile(), 0.95f);
    // Switched off while still held down, so the release has to restore the scale of a button that
    // no longer takes presses.
    button.interactable = false;
    Release();
    EXPECT_EQ(scaleAfterAWhile(), 1);
    Press(kMiddle);
    EXPECT_EQ(scaleAfterAWhile(), 1);
    Release();

    button.interactable = true;
    Press(kMiddle);
    Step(3);
    button.object.SetActive(false);
    // Read without a step in between, so the reset must happen during deactivation and not in a
    // later frame.
    EXPECT_EQ(button.object.LocalScale().x, 1);
}

TEST_F(PressAndPulseTest, AButtonSnapsToWholeEvenPixels) {
    Object& box = Box(root, "Button", kMiddle, {101, 100.5f});
    box.SetLocalPosition({10.7f, -3.2f, 5});
    box.Add<QibButton>();
    Step();
    // Sizes go up to the next even number, 100.5 to 102 and not to the nearer 100. The depth of 5
    // becomes 0.
    EXPECT_EQ(box.Size(), Vec2(102, 102));
    EXPECT_EQ(box.LocalPosition(), Vec3(10, -4, 0));
}

TEST_F(PressAndPulseTest, AHighlightPeaksAndThenLeavesNothingBehind) {
    Object& box = Box(root, "Selectable");
    box.Add<QibSelectable>().AlphaTarget = 0.6f;
    Step();
    Tap();
    Tap();
    RunFor(0.2f);
    ASSERT_EQ(box.ChildCount(), 1);
    EXPECT_NEAR(box.Child(0).Get<Image>()->material->GetFloat("_Alpha"), 0.6f, 0.06f);
    RunFor(1);
    EXPECT_EQ(box.ChildCount(), 0);
}

TEST_F(PressAndPulseTest, APulsePlaysItsCyclesAndRestsWhenSwitchedOffMidBeat) {
    Object& element = Build([](Object& self) { self.Add<QibPulse>().totalScales = 3; });
    RunFor(0.25f);
    EXPECT_NEAR(element.LocalScale().y, 1.15f, 0.01f);
    element.SetActive(false);
    EXPECT_EQ(element.LocalScale(), Vec3(1));
    EXPECT_EQ(element.LocalPosition(), Vec3(0));

    element.SetActive(true);
    int beats = 0;
    for (int frame = 0; frame < 600; ++frame) {
        const bool wasUp = element.LocalScale().y > 1.1f;
        Step();
        // Counts upward crossings of 1.1, so the further frames of the same beat add nothing.
        beats += !wasUp && element.LocalScale().y > 1.1f;
    }
    EXPECT_EQ(beats, 6);
    EXPECT_EQ(element.LocalScale(), Vec3(1));
}

TEST_F(PressAndPulseTest, AButtonThatPopsUpIsPressedFromItsFullSize) {
    const Node button = PrimaryButton(*root, "Play", "PLAY").Scaled(0);
    tween::Scale(button, 1, 0.3f);
    RunFor(0.1f);
    // This tap lands a third of the way through the pop-up. Were the scale of that moment kept as
    // the resting one, the button would stay too small.
    Tap();
    RunFor(0.5f);
    Tap();
    RunFor(0.5f);
    EXPECT_EQ(button->LocalScale(), Vec3(1));
    EXPECT_TRUE(RunUntil([&] { return button.Find("Face")->LocalScale().y > 1.05f; }, 3));
}

TEST_F(PressAndPulseTest, APanelBouncesWhenItsScreenFadesInAlsoWhilePaused) {
    const Node screen = FullScreen(*root, "Screen"), panel = Panel(screen, 600, 600);
    screen.Get<CanvasGroup>().alpha = 0;
    RunFor(1);
    // Game time stands still from here, so the bounce has to run on unscaled time.
    time::SetScale(0);
    screen.Get<CanvasGroup>().alpha = 0.1f;
    Step();
    EXPECT_FLOAT_EQ(panel->LocalScale().x, 0.8f);
    Step(32);
    EXPECT_EQ(panel->LocalScale(), Vec3(1));
}

TEST_F(PressAndPulseTest, APanelTakenOffMidBounceLeavesItsElementAtFullSize) {
    Object& element = Box(root, "Panel");
    auto& panel = element.Add<QibPanel>();
    RunFor(0.15f);
    panel.DestroyComponent();
    RunFor(1);
    EXPECT_EQ(element.LocalScale(), Vec3(1));
}

TEST(ColorUtilsTest, ChannelsRoundToEvenAndMustFitAByte) {
    // Halfway from 0 to 255 is 127.5, which becomes 128.
    EXPECT_EQ(ColorUtils::GetProportionalColor(kBlack, kWhite, 0.5f), (Color32{128, 128, 128, 255}));
    EXPECT_THROW(ColorUtils::GetProportionalAlpha(kWhite, 1.5f), std::range_error);
    EXPECT_THROW(ColorUtils::FromArray({1, 1}, 1), std::invalid_argument);
}

} // namespace
