/*
 * Checks how text is broken into lines, shrunk, placed in its box, coloured by tags and turned
 * into quads of glyphs. Set lays out a string, Width measures one, and Painted gives the vertices
 * to be drawn, four to a letter. Line breaks and fitting are measured against the widths of other
 * strings in place of fixed numbers.
 */
#include "engine/render/Atlas.h"
#include "support/EngineTest.h"

namespace {

using TextLayoutTest = EngineTest;

// The box starts at the origin and has no size unless one is given, which serves for text that
// neither wraps nor needs placing.
TextLayout Set(const std::string& text, const TextStyle& style = {}, Vec2 box = Vec2{0}) {
    TextLayout layout;
    layout.Set(text, style, {Vec2{0}, box});
    return layout;
}

float Width(const std::string& text) {
    return Set(text).Size().x;
}

DrawList Painted(const TextLayout& layout, Color color = kWhite) {
    DrawList list;
    layout.Paint(list, Mat4{1}, color, 1);
    return list;
}

TEST_F(TextLayoutTest, BreaksLinesWhereAReaderWould) {
    // Room is a text whose width, with 10 to spare, becomes the width of the box. In the room of
    // "wide wi" the second "wide" does not fit and moves down to join "it", so the widest line is
    // "wide it".
    const struct {
        const char *text, *room, *widestLine;
        int lines;
    } cases[] = {
        {"wide wide it", "wide wide", "wide wide", 2},
        {"wide wide it", "wide wi", "wide it", 2},
        {"it\n\nwide", "wide wide", "wide", 3},
        {"mmmmm", "mm", "mm", 3},
        {"世界排名世", "世界排", "世界排", 2},
        {"世界排。", "世界排", "世界", 2},
        // Where it can, text without spaces ends a line at a sentence, else at a phrase, not inside a word.
        {"今回は入賞ならず。参加賞をどうぞ！", "今回は入賞ならず。参加賞をど", "今回は入賞ならず。", 2},
        {"参加賞をどうぞ！", "参加賞をどう", "参加賞を", 2},
        {"ステージをクリア", "ステージをクリ", "ステージを", 2},
        {"すごいすごいすごい", "すごいすご", "すごいすご", 2},
    };
    for (const auto& each : cases) {
        const TextLayout layout = Set(each.text, {.wraps = true}, {Width(each.room) + 10, 0});
        EXPECT_EQ(layout.LineCount(), each.lines) << each.text;
        EXPECT_NEAR(layout.Size().x, Width(each.widestLine), 0.5f) << each.text;
    }
}

TEST_F(TextLayoutTest, ShrinksToFitRatherThanSplitAWordButNotBelowItsMinimum) {
    const Vec2 box{Width("Weltrangliste") / 2, 500};
    const TextLayout fitted = Set("Weltrangliste", {.wraps = true, .minSize = 10}, box);
    EXPECT_EQ(fitted.LineCount(), 1);
    // The word must fill the box nearly to its edge, between 0.945 and 1.005 of the width, so
    // shrinking much further than needed fails too.
    EXPECT_NEAR(fitted.Size().x / box.x, 0.975f, 0.03f);
    // At the minimum the size stops at 40, although the word may then stick out of its box.
    EXPECT_EQ(Set("Weltrangliste", {.minSize = 40}, box).FontSize(), 40);
}

TEST_F(TextLayoutTest, KernsPairs) {
    EXPECT_LT(Width("AV"), Width("A") + Width("V") - 1);
}

TEST_F(TextLayoutTest, AlignsInItsBox) {
    const Vec2 box{1000, 1000};
    const auto centerOf = [&](Align align, VerticalAlign verticalAlign) {
        const DrawList list = Painted(Set("H", {.align = align, .verticalAlign = verticalAlign}, box));
        // Vertices 0 and 2 are opposite corners of the letter's quad, so their mean is its centre.
        return Vec2(list.vertices[0].position + list.vertices[2].position) / 2.f;
    };
    EXPECT_LT(glm::distance(centerOf(Align::Center, VerticalAlign::Middle), box / 2.f), 2);
    // Heights count upwards, so 971 of 1000 is near the top.
    EXPECT_LT(glm::distance(centerOf(Align::Left, VerticalAlign::Top), {18, 971}), 4);
    EXPECT_LT(glm::distance(centerOf(Align::Right, VerticalAlign::Bottom), {982, 29}), 4);
}

TEST_F(TextLayoutTest, TagsColourTheirLettersAndBrokenOnesStayText) {
    const Color faded{0, 0, 1, 0.5f};
    const DrawList list = Painted(Set("a<color=#ff0000>b</color>c"), faded);
    ASSERT_EQ(list.vertices.size(), 12u);
    // Four vertices to a letter make vertex 4 the first of b and 8 the first of c. The tag
    // replaces the colour, while the alpha of 0.5 still comes from the one painted with.
    EXPECT_EQ(list.vertices[4].color, (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(list.vertices[8].color, faded);
    // A closing tag without an opening one is dropped; one whose colour cannot be read is kept as
    // text.
    EXPECT_EQ(PlainText("1 < 2 <color=#00ff0080>ok</color></color> <color=#zz> <"), "1 < 2 ok <color=#zz> <");
}

TEST_F(TextLayoutTest, FallsBackThroughTheFontsAndSurvivesMalformedBytes) {
    EXPECT_EQ(MissingGlyphs("Café ß ş\nРейтинг 继续 ランキング 계속"), U"");
    EXPECT_EQ(MissingGlyphs("a\U00013000"), U"\U00013000");
    // The last two bytes begin a character of three that is cut short at the end of the string.
    EXPECT_GT(Width("a\xFF\x80\xE4\xB8"), Width("a"));
}

// Glyphs rasterised at more than the square root of two texels to a pixel would be drawn from a coarser mip
// level, and blur; at less than one they would be stretched.
TEST_F(TextLayoutTest, GlyphsAreRasterisedALittleFinerThanTheyShowAtEverySize) {
    for (const float size : {9.f, 11.f, 15.f, 20.f, 26.f, 35.f, 47.f, 62.f, 80.f, 100.f, 130.f, 170.f}) {
        const DrawList list = Painted(Set("H", {.size = size}));
        ASSERT_FALSE(list.indices.empty()) << size;
        // Starting from the infinities, the first corner sets both bounds.
        Vec2 low{kInfinity}, high{-kInfinity}, uvLow{kInfinity}, uvHigh{-kInfinity};
        for (const FlatVertex& corner : list.vertices) {
            low = glm::min(low, Vec2(corner.position)), high = glm::max(high, Vec2(corner.position));
            uvLow = glm::min(uvLow, corner.uv), uvHigh = glm::max(uvHigh, corner.uv);
        }
        // Coordinates are fractions of a full page, so its height turns them into texels. A glyph
        // of 40 texels shown 32 pixels tall has 1.25 to a pixel.
        const float texelsAPixel = (uvHigh - uvLow).y * float(atlas::kPageSize.y) / (high - low).y;
        EXPECT_GE(texelsAPixel, 1.f) << size;
        EXPECT_LE(texelsAPixel, 1.415f) << size;
    }
}

} // namespace
