/*
 * Drags lists and pages and follows where their content comes to rest. A swipe's speed is its
 * distance over its number of frames, so the same distance can be a fling or a slow drag. Time is
 * run after a swipe to let coasting and springing back finish. Buttons and sliders inside the
 * content show who ends up with a press.
 */
#include "engine/canvas/CanvasTest.h"

namespace {

using ScrollViewTest = CanvasTest;

TEST_F(ScrollViewTest, ADragTakesThePressFromAButtonCoastsAndSpringsBackFromTheEnds) {
    auto& view = Box(root, "View", kMiddle, Vec2{600}).Add<ScrollView>();
    view.content = Box(view.object, "Content", kMiddle, {600, 3000});
    view.SetNormalizedPosition({0, 1});
    const Button& item = NotedButton(view.content, "Item");
    const auto top = [&] { return view.content->WorldRect().max.y; };
    // The view reaches 300 above the middle at 960, so content scrolled to its top has its upper
    // edge at 1260.
    EXPECT_FLOAT_EQ(top(), 1260);

    Swipe({0, -300}, 10);
    EXPECT_FALSE(item.IsPressed());
    // Past the end the content gives way only in part: following the whole 300 would bring the
    // edge down to 960.
    EXPECT_THAT(top(), testing::AllOf(testing::Lt(1200), testing::Gt(1000)));
    RunFor(2);
    EXPECT_FLOAT_EQ(top(), 1260);

    Swipe({0, 200}, 10);
    const float released = top();
    RunFor(5);
    // The view coasts at least 300 further after the finger has left, then comes to a full stop.
    EXPECT_GT(top(), released + 300);
    EXPECT_THAT(view.velocity, IsAt(0, 0));
    EXPECT_THAT(clicks, testing::IsEmpty());
}

TEST_F(ScrollViewTest, PagesTurnOnAFlingOrALongDragAndNeverPastTheEnds) {
    auto& pager = Box(root, "Pager", kMiddle, Vec2{600}).Add<PagedScrollView>();
    pager.content = pager.object.AddChild("Content");
    for (int i = 0; i < 3; ++i) pager.content->AddChild("Page");
    int changes = 0;
    pager.onPageChanged.Add(root, [&](int, int) { ++changes; });

    const struct {
        float distance;
        int frames, page;
    } swipes[] = {{200, 4, 1}, {-200, 90, 1}, {-400, 90, 2}, {-150, 4, 3}, {-400, 4, 3}, {150, 4, 2}};
    for (const auto& [distance, frames, page] : swipes) {
        Swipe({distance, 0}, frames);
        RunFor(1);
        EXPECT_EQ(pager.CurrentPage(), page) << distance << " in " << frames;
        EXPECT_THAT(pager.content->Child(page - 1).Position(), IsAt(540, 960));
    }
    EXPECT_EQ(changes, 3);
}

TEST_F(ScrollViewTest, ADragAcrossASliderScrollsTheListAndLeavesTheSliderAsItWas) {
    auto& view = Box(root, "View", kMiddle, Vec2{600}).Add<ScrollView>();
    view.content = Box(view.object, "Content", kMiddle, {600, 3000});
    view.SetNormalizedPosition({0, 1});
    Slider& slider = Box(view.content, "Slider", kMiddle, {400, 100}).Add<Slider>();
    slider.SetValue(0.5f);
    const float top = view.content->WorldRect().max.y;

    // Pressed at the track's right end, then up and a little to the side.
    Press(kMiddle + Vec2{150, 0});
    MoveTo(kMiddle + Vec2{170, 200}, 10);
    Release();
    EXPECT_FLOAT_EQ(slider.Value(), 0.5f);
    EXPECT_GT(view.content->WorldRect().max.y, top + 100);

    // Along the track it is the slider's.
    RunFor(3);
    const float scrolled = view.content->WorldRect().max.y;
    const Vec2 middle = slider.object.WorldRect().Center();
    Press(middle);
    MoveTo(middle + Vec2{200, 40}, 10);
    Release();
    EXPECT_FLOAT_EQ(slider.Value(), 1);
    // The finger also went up by 40, but once the slider has the drag the list must not move at
    // all.
    EXPECT_FLOAT_EQ(view.content->WorldRect().max.y, scrolled);
}

} // namespace
