/*
 * Feeds presses, moves, releases and keys to the canvas and notes what the widgets report. Events
 * go in through the input feed and are handled when a frame is stepped, which the fixture's
 * helpers do after each one. Buttons write their names to `clicks`, so its order and length show
 * who was reached. Several tests also ask which buttons are tappable, as inspection has to agree
 * with what a real tap does.
 */
#include "engine/canvas/CanvasTest.h"
#include "engine/canvas/Inspect.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using PointerTest = CanvasTest;

TEST_F(PointerTest, TapsAndInspectionAgreeOnWhatKeepsAButtonFromThePlayer) {
    const std::pair<const char*, std::function<void(Object & group, Button&)>> obstacles[] = {
        {"switched off", [](Object&, Button& button) { button.interactable = false; }},
        {"its group is", [](Object& group, Button&) { group.Add<CanvasGroup>().interactable = false; }},
        {"taps pass", [](Object& group, Button&) { group.Add<CanvasGroup>().blocksRaycasts = false; }},
        {"canvas disabled", [](Object& group, Button&) { group.Add<Canvas>().SetEnabled(false); }},
        {"masked", [](Object& group, Button&) { group.Add<Mask>(); }},
        {"covered", [](Object& group, Button&) { Box(group, "Cover", kMiddle, Vec2{400}); }},
        {"scaled away", [](Object& group, Button&) { group.SetLocalScale(0.f); }},
    };
    for (const auto& [name, hinder] : obstacles) {
        SCOPED_TRACE(name);
        Object& group = root->AddChild("Group");
        Button& button = NotedButton(group, "Play");
        // Shows that the button can be reached before it is hindered, so the empty lists below are
        // due to the obstacle alone.
        ASSERT_EQ(canvas::Tappables().size(), 1u);
        hinder(group, button);
        Tap();
        EXPECT_THAT(clicks, IsEmpty());
        EXPECT_THAT(canvas::Tappables(), IsEmpty());
        // Gone at once and not at the end of a frame, so the next round finds only its own button.
        group.DestroyImmediately();
    }
}

TEST_F(PointerTest, AHigherCanvasTakesTheTapAndAPartlyCoveredButtonIsStillReached) {
    Object& layer = root->AddChild("Layer");
    layer.Add<Canvas>(5);
    // Covers 510 to 710 across, while the button behind covers 440 to 640. The middle at 540 lies
    // in both and goes to the higher canvas, and only the strip from 440 to 510 still reaches the
    // other.
    NotedButton(layer, "Front", kMiddle + Vec2{70, 0});
    Text& label = NotedButton(root, "Back").object.AddChild("Label").Add<Text>();
    label.text = "<color=#ff0000ff>GO</color>";

    const auto tappables = canvas::Tappables();
    ASSERT_EQ(tappables.size(), 2u);
    EXPECT_EQ(tappables[0].text, "GO");
    EXPECT_THAT(canvas::VisibleTexts(), ElementsAre("GO"));
    Tap();
    // The pixel that inspection gives must lie in the uncovered strip, not at the button's centre.
    // The text is reported without its colour tags.
    Tap(tappables[0].pixel);
    EXPECT_THAT(clicks, ElementsAre("Front", "Back"));
}

TEST_F(PointerTest, APressThatSlidesOffOrIsCancelledEndsWithoutAClick) {
    const Button& button = NotedButton(root, "Play");
    // The finger is let go 300 from the centre, and the button ends at 100.
    Swipe({300, 0}, 3);
    Press(kMiddle);
    EXPECT_TRUE(button.IsPressed());
    input::feed::CancelTouches();
    Step();
    EXPECT_FALSE(button.IsPressed());
    EXPECT_THAT(clicks, IsEmpty());
}

/// Shrinks while it is held, as buttons that squash do.
class Squash final : public Component, public PressHandler {
    void OnPointerDown(const PointerEvent&) override { object.SetLocalScale(0.8f); }
    void OnPointerUp(const PointerEvent&) override { object.SetLocalScale(1.f); }
};

TEST_F(PointerTest, AButtonTappedAtItsEdgeClicksThoughItSquashesFromUnderTheFinger) {
    NotedButton(root, "Edge").object.Add<Squash>();
    // At 95 the finger is within the button's half width of 100, but the squash cuts that to 80.
    // Testing the shrunken box on release would lose the click.
    Tap(kMiddle + Vec2{95, 0});
    EXPECT_THAT(clicks, ElementsAre("Edge"));
}

TEST_F(PointerTest, ButtonsMayVanishUnderTheFingerOrInTheirOwnHandlers) {
    NotedButton(root, "Beneath");
    Button& doomed = NotedButton(root, "Doomed");
    Press(kMiddle);
    // The release then comes over the button beneath, which must stay silent because the press did
    // not begin on it.
    doomed.object.Destroy();
    Step();
    MoveTo(kMiddle + Vec2{40});
    Release();
    EXPECT_THAT(clicks, IsEmpty());

    // The handler destroys the canvas with the button that is calling it, so nothing of either may
    // be touched after the call. The name was noted by a listener added earlier, and the second
    // tap finds nothing.
    NotedButton(root, "Closer").onClick.Add(root, [this] { root->DestroyImmediately(); });
    Tap();
    Tap();
    EXPECT_THAT(clicks, ElementsAre("Closer"));
}

TEST_F(PointerTest, CollidersHearEveryStageOfADragUnlessTheInterfaceIsInTheWay) {
    struct Recorder : Component, PressHandler, DragHandler {
        std::string heard;
        void OnPointerDown(const PointerEvent&) override { heard += "down "; }
        void OnPointerUp(const PointerEvent&) override { heard += "up "; }
        void OnPotentialDrag(const PointerEvent&) override { heard += "potential "; }
        void OnBeginDrag(const PointerEvent&) override { heard += "begin "; }
        void OnDrag(const PointerEvent&) override { heard += "drag "; }
        void OnEndDrag(const PointerEvent&) override { heard += "end"; }
    };
    CreateObject("Camera").Add<Camera>().object.tag = "MainCamera";
    Object& crate = CreateObject("Crate");
    crate.SetPosition({0, 0, 10});
    // The collider is on a child and the recorder on its parent, so events have to climb from the
    // part that was hit to the object that handles them.
    crate.AddChild("Hull").Add<Collider>(Shape::Box(Vec3{2}));
    Recorder& recorder = crate.Add<Recorder>();
    ASSERT_EQ(canvas::Tappables().size(), 1u);

    Swipe({30, 0}, 2);
    // Taking the text out leaves it empty, so the check after the tap on the cover sees only what
    // came later. The release is heard before the end of the drag.
    EXPECT_EQ(std::exchange(recorder.heard, ""), "down potential begin drag up end");
    Box(root, "Cover");
    Tap();
    EXPECT_EQ(recorder.heard, "");
}

TEST_F(PointerTest, ASliderFollowsTheFingerInWholeStepsWithinItsRange) {
    Slider& slider = Box(root, "Slider", kMiddle, {400, 100}).Add<Slider>();
    slider.maxValue = 4;
    slider.wholeNumbers = true;
    slider.handle = slider.object.AddChild("Handle");
    std::vector<float> values;
    slider.onValueChanged.Add(root, [&](float value) { values.push_back(value); });

    Press(kMiddle + Vec2{-90, 0});
    MoveTo(kMiddle + Vec2{500, 0});
    MoveTo(kMiddle + Vec2{520, 0});
    // The track runs from 340 to 740. The press at 450 is 0.275 along, which is 1.1 of 4 and
    // rounds to 1. The first move is held at 4, and the second changes nothing, so it is not
    // announced.
    EXPECT_THAT(values, ElementsAre(1, 4));
    EXPECT_THAT(slider.handle->Position(), IsAt(740, 960));
}

TEST_F(PointerTest, AFieldEditsWholeCharactersUntilATapElsewhere) {
    InputField& field = Box(root, "Name").Add<InputField>();
    field.characterLimit = 3;
    std::vector<std::string> ended;
    field.onEndEdit.Add(root, [&](const std::string& text) { ended.push_back(text); });

    input::feed::Type("ignored");
    Tap();
    input::feed::Type("aЖ球z");
    Step();
    // The limit counts characters and not bytes: these three take one, two and three bytes in
    // UTF-8. Backspace must likewise take all three bytes of the last one, or broken text would be
    // left.
    EXPECT_EQ(field.GetText(), "aЖ球");
    input::feed::KeyDown(Key::Backspace);
    Step();
    Tap({10, 10});
    EXPECT_THAT(ended, ElementsAre("aЖ"));
}

TEST_F(PointerTest, AFocusedFieldKeepsTheTypingKeysFromTheGame) {
    Box(root, "Name").Add<InputField>();
    const auto pressed = [this](Key key) {
        input::feed::KeyDown(key);
        // Down and up arrive within one frame, and the press must still be seen in it.
        input::feed::KeyUp(key);
        Step();
        return input::KeyPressed(key);
    };
    EXPECT_TRUE(pressed(Key{'P'}));
    Tap();
    EXPECT_FALSE(pressed(Key{'P'}));
    EXPECT_FALSE(pressed(Key::Space));
    // Keys that type nothing still reach the game while the field has focus.
    EXPECT_TRUE(pressed(Key::F1));
    Tap({10, 10});
    EXPECT_TRUE(pressed(Key{'P'}));
}

} // namespace
