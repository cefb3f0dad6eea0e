/*
 * Paints the canvas into a draw list and examines the result: batches, clips, colours, triangles
 * and the parts of the screen reported as hidden. Painting reads the objects as they stand, so the
 * tests change a property and paint again without stepping a frame. The coverage tests matter
 * because whatever is reported as covered may be left undrawn: a wrong yes would leave a hole in
 * the picture.
 */
#include "engine/canvas/CanvasTest.h"
#include "engine/render/Atlas.h"

#include <ranges>

namespace {

using PaintTest = CanvasTest;

// Starts from a fresh list each time, so nothing from an earlier painting is counted again.
DrawList Painted() {
    DrawList list;
    canvas::Paint(list);
    return list;
}

// Adds up the triangles, each being half the length of the cross product of two of its sides.
// Overlaps count twice, and neither clip nor colour is looked at, so it measures the geometry put
// out and not the pixels that change.
float PaintedArea() {
    const DrawList list = Painted();
    const auto corner = [&](std::size_t i) { return list.vertices[list.indices[i]].position; };
    float area = 0;
    for (std::size_t i = 0; i < list.indices.size(); i += 3)
        area += glm::length(glm::cross(corner(i + 1) - corner(i), corner(i + 2) - corner(i))) / 2;
    return area;
}

TEST_F(PaintTest, GroupsFadeAndMasksClipWhatIsUnderThem) {
    Object& group = root->AddChild("Group");
    group.SetSize(Vec2{100});
    group.Add<Mask>();
    CanvasGroup& fade = group.Add<CanvasGroup>();
    fade.alpha = 0.5f;
    Box(group, "Box").Add<CanvasGroup>().alpha = 0.5f;

    const DrawList list = Painted();
    ASSERT_EQ(list.batches.size(), 1u);
    // The box is 200 wide, but the clip is the group's 100. The alphas of both groups multiply:
    // 0.5 * 0.5 = 0.25.
    EXPECT_EQ(list.batches[0].clip, Rect::Around(kMiddle, Vec2{100}));
    EXPECT_FLOAT_EQ(list.vertices[0].color.a, 0.25f);
    fade.alpha = 0;
    // At alpha 0 no triangles are put out at all, rather than invisible ones.
    EXPECT_EQ(PaintedArea(), 0);
}

TEST_F(PaintTest, AFillCoversItsShareWhateverNumberItIsGiven) {
    Image& image = *Box(root, "Bar", kMiddle, Vec2{100}).Get<Image>();
    image.type = Image::Type::Filled;
    // The bar is 100 by 100, so an eighth is 1250 and the whole is 10000. NAN has to be caught on
    // purpose, as comparisons with it are false and it slips through an ordinary clamp.
    const std::pair<float, float> areas[] = {
        {-1, 0}, {NAN, 0}, {0.125f, 1250}, {0.75f, 7500}, {kInfinity, 10000}};
    for (const Sprite& sprite : {Sprite{}, Sprite::Named("shapes/bar")}) {
        for (const auto fill : {Image::Fill::FromLeft, Image::Fill::FromTop, Image::Fill::Clockwise}) {
            for (const auto& [amount, area] : areas) {
                image.sprite = sprite;
                image.fill = fill;
                image.fillAmount = amount;
                EXPECT_NEAR(PaintedArea(), area, 1) << sprite.Name() << " " << int(fill) << " " << amount;
            }
        }
    }
}

TEST_F(PaintTest, OnlyAnOpaquePictureThatFillsTheScreenHidesWhatIsBehindIt) {
    Box(root, "Below");
    Object& cover = Box(root, "Cover", kMiddle, canvas::kReferenceSize);
    Image& image = *cover.Get<Image>();
    CanvasGroup& group = cover.Add<CanvasGroup>();
    Box(root, "Above");
    const auto covered = [] { return Painted().coveredBelow; };

    // The cover fills the screen, but nobody has said that its picture is opaque, so nothing may
    // be left out.
    EXPECT_EQ(covered(), std::nullopt);
    image.opaque = true;
    // The box below is one rectangle of two triangles, which makes six indices ahead of the cover.
    EXPECT_EQ(covered(), 6u);

    const std::pair<const char*, std::function<void(bool)>> spoilers[] = {
        {"faded", [&](bool on) { group.alpha = on ? 0.9f : 1; }},
        {"see-through", [&](bool on) { image.color.a = on ? 0.5f : 1; }},
        {"short",
         [&](bool on) {
             cover.SetSize(canvas::kReferenceSize - Vec2{0, on ? 10.f : 0.f});
         }},
        {"turned",
         [&](bool on) {
             cover.SetLocalEuler({0, 0, on ? 10.f : 0.f});
         }},
    };
    // Each spoiler is taken back and the cover checked again, so the next one is tried on its own.
    for (const auto& [name, spoil] : spoilers) {
        spoil(true);
        EXPECT_EQ(covered(), std::nullopt) << name;
        spoil(false);
        EXPECT_EQ(covered(), 6u) << name;
    }
}

TEST_F(PaintTest, AnOpaqueBarAcrossTheBottomHidesTheScreenUpToItsTop) {
    const Vec2 screen = canvas::kReferenceSize;
    Object& bar = Box(root, "Bar", {screen.x / 2, 50}, {screen.x, 200});
    Image& image = *bar.Get<Image>();
    const auto hidden = [] { return Painted().coveredBottom; };

    EXPECT_EQ(hidden(), 0) << "it may be see-through";
    image.opaque = true;
    // The bar reaches from -50 to 150, and only what lies on the screen counts.
    EXPECT_FLOAT_EQ(hidden(), 150);

    const std::pair<const char*, std::function<void(bool)>> spoilers[] = {
        {"see-through", [&](bool on) { image.color.a = on ? 0.5f : 1; }},
        {"narrow",
         [&](bool on) {
             bar.SetSize({screen.x - (on ? 10.f : 0.f), 200});
         }},
        {"raised",
         [&](bool on) {
             // Now it covers 50 to 250. The strip beneath it shows, and as the hidden part is
             // measured up from the bottom edge, nothing counts.
             bar.SetPosition({screen.x / 2, on ? 150.f : 50.f, 0});
         }},
    };
    for (const auto& [name, spoil] : spoilers) {
        spoil(true);
        EXPECT_EQ(hidden(), 0) << name;
        spoil(false);
        EXPECT_FLOAT_EQ(hidden(), 150) << name;
    }

    // A sliced plate's round corners hide less: the bottom ones must lie below the screen.
    image.sprite = Sprite::Named("shapes/plate");
    image.type = Image::Type::Sliced;
    const float corner = image.sprite.Border().w;
    ASSERT_GT(corner, 0);
    EXPECT_EQ(hidden(), 0);
    // The bar now reaches from -100 to 100. Its lower corners are off the screen, and the upper
    // ones begin a corner's height below 100. Before, with its foot at -50, corners of 52 still
    // showed by 2.
    bar.SetPosition({screen.x / 2, 0, 0});
    EXPECT_FLOAT_EQ(hidden(), 100 - corner);
}

// Squeezed into a box smaller than its corners, a plate shows at a quarter of its size: it is drawn from the
// copy of that size, not from a larger one at several texels to a pixel.
TEST_F(PaintTest, ASlicedPictureSqueezedSmallerThanItsCornersIsDrawnFromACopyOfTheirSize) {
    Image& image = *Box(root, "Plate", kMiddle, Vec2{26}).Get<Image>();
    image.sprite = Sprite::Named("shapes/plate"); // 112 pixels square, with corners of 52
    image.type = Image::Type::Sliced;
    const DrawList list = Painted();
    ASSERT_FALSE(list.vertices.empty());
    // The outermost texture coordinates give the width of the atlas that is used. Times the page
    // width and divided by the 26 pixels of the box, that is texels to a pixel: about 28 / 26 =
    // 1.08 for the quarter copy, against 112 / 26 = 4.3 for the full one.
    const auto [left, right] =
        std::ranges::minmax(list.vertices, {}, [](const auto& vertex) { return vertex.uv.x; });
    const float texelsAPixel = (right.uv.x - left.uv.x) * float(atlas::kPageSize.x) / 26;
    // The bounds are about the square root of two either way from 1, the furthest the nearest copy
    // can be off when each is half the size of the one before.
    EXPECT_GE(texelsAPixel, 0.7f);
    EXPECT_LE(texelsAPixel, 1.42f);
}

} // namespace
