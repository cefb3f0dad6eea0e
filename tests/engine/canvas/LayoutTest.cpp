/*
 * Sets up rows, columns, grids and text groups, steps a frame and compares the sizes and places
 * they come to. The boxes are 200 square unless told otherwise and stand around the middle of the
 * screen at (540, 960), from which the expected numbers are worked out. Most checks allow a single
 * step, so a change has to reach everything that depends on it within that frame.
 */
#include "engine/canvas/CanvasTest.h"

namespace {

using LayoutTest = CanvasTest;

TEST_F(LayoutTest, TheCanvasGrowsAlongOneAxisToFitTheScreen) {
    // Wider in shape than the reference, so the height sets the scale: 1024 / 1920 is 0.533, and
    // 768 / 0.533 gives 1440 units across. The narrow screen below goes by its width: 540 / 1080
    // is 0.5, and 1170 / 0.5 gives 2340.
    device->screenSize = {768, 1024};
    Step();
    EXPECT_THAT(root->WorldRect().max, IsAt(1440, 1920));
    device->screenSize = {540, 1170};
    Step();
    EXPECT_THAT(root->WorldRect().min, IsAt(0, 0));
    EXPECT_THAT(root->WorldRect().max, IsAt(1080, 2340));
}

TEST_F(LayoutTest, ARowFollowsItsChildrenButLeavesThemAloneInBetween) {
    Object& row = Box(root, "Row", kMiddle, {1000, 200});
    row.Add<StackLayout>().spacing = 20;
    Object &first = Box(row, "First"), &second = Box(row, "Second");
    Step();
    // Two boxes and the gap take 420, centred on 540, so the first begins at 330 and has its
    // middle at 430.
    EXPECT_THAT(first.Position(), IsAt(430, 960));

    // Moving a child by hand is no reason to lay the row out again, so other code may animate
    // children between layouts.
    first.Translate({0, 50, 0});
    Step();
    EXPECT_THAT(first.Position(), IsAt(430, 1010));

    second.Add<LayoutElement>().flexibleWidth = 1;
    Step();
    // What the first box and the gap leave over: 1000 - 200 - 20 = 780. Once the first is hidden,
    // its gap goes as well and the second gets all 1000.
    EXPECT_THAT(second.Size(), IsAt(780, 200));
    first.SetActive(false);
    Step();
    EXPECT_THAT(second.Size(), IsAt(1000, 200));
}

TEST_F(LayoutTest, WordsTakeTheirOwnWidthInARowAndGiveWayWhenItIsFull) {
    Object& row = Box(root, "Row", kMiddle, {600, 200});
    row.Add<StackLayout>();
    Box(row, "Icon");
    Text& label = row.AddChild("Label").Add<Text>();
    label.text = "GO";
    Step();
    EXPECT_NEAR(label.object.Size().x, label.NaturalSize().x, 1);
    label.text = "a great many more words than there is room for";
    Step();
    // The icon keeps its 200 and the words get the rest of the 600, however long they are.
    EXPECT_NEAR(label.object.Size().x, 400, 0.1);
}

TEST_F(LayoutTest, NestedGroupsSettleWithinOneFrame) {
    auto& column = Box(root, "Column").Add<StackLayout>();
    column.axis = StackLayout::Axis::Vertical;
    column.fitsContent = column.stretchesChildren = true;
    column.object.SetSize({320, 0});
    Box(column.object, "Header");
    auto& grid = Box(column.object, "Grid").Add<GridLayout>();
    grid.spacing = Vec2{10};
    grid.fitsContent = true;
    for (int i = 0; i < 7; ++i) Box(grid.object, "Cell");
    // The grid needs the column's width to know its height, and the column needs that height for
    // its own, all in this one step. Three cells of 100 with two gaps of 10 fill 320, seven cells
    // make three rows, also 320 high, and the header brings the column to 520.
    Step();
    EXPECT_THAT(column.object.Size(), IsAt(320, 520));
    EXPECT_THAT(grid.object.Child(6).WorldRect().min, IsAt(380, 700));
}

TEST_F(LayoutTest, TextsOfAnEvenGroupTakeTheSizeThatTheLongestFitsAndShowingOnesAloneCount) {
    Object& row = Box(root, "Row", kMiddle, {900, 100});
    row.Add<EvenTextSize>();
    const auto label = [&](const char* words) -> Text& {
        Text& text = Box(row, words, kMiddle, {150, 60}).Add<Text>();
        text.text = words;
        text.style = {.size = 40, .minSize = 10};
        return text;
    };
    Text &shortOne = label("Map"), &longOne = label("Missionen"), &hidden = label("Weltrangliste");
    hidden.object.SetActive(false);
    Step();
    Step();
    EXPECT_LT(longOne.style.size, 40);
    EXPECT_NEAR(shortOne.style.size, longOne.style.size, 0.01f);
    // The longest showing word just about fills its box. Had the hidden, longer word counted, the
    // shared size would be smaller and this one would fall well short of 150.
    EXPECT_NEAR(longOne.NaturalSize().x, 150, 8);

    longOne.text = "Go";
    Step();
    // The group has been writing to `style.size`, so it must remember the 40 that was asked for to
    // be able to grow back to it.
    EXPECT_EQ(shortOne.style.size, 40);

    // Named members may lie anywhere, and only they count.
    Text& elsewhere = Box(root, "Elsewhere", kMiddle, {150, 60}).Add<Text>();
    elsewhere.text = "Missionen";
    elsewhere.style = {.size = 40, .minSize = 10};
    auto& named = root->Add<EvenTextSize>();
    named.members = {shortOne, elsewhere};
    // Otherwise both groups would set the size of `shortOne`.
    row.Get<EvenTextSize>()->SetEnabled(false);
    Step();
    EXPECT_LT(shortOne.style.size, 40);
    EXPECT_EQ(longOne.style.size, 40);
}

} // namespace
