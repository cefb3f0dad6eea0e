/*
 * Builds the pieces that carry words, from plain ink to the coin counter. `Label` creates the text
 * and, for a key, the component that localizes it; the other pieces call it, directly or through
 * `OutlinedLabel`, and then change its name, colour, margins or style. Sizes follow from the text
 * size by fixed fractions.
 */
#include "content/style/Labels.h"

#include "content/style/Arrangement.h"
#include "content/style/Surfaces.h"
#include "framework/localization/Localization.h"

namespace quarn {
namespace {

/// These are fractions of a text's size.
constexpr float kLineHeight = 1.5f, kSmallest = 0.3f, kOutline = 0.085f, kDrop = 0.07f;
constexpr float kSideMargin = 24;

} // namespace

Words Tr(std::string key) {
    Words words{std::move(key)};
    words.isKey = true;
    return words;
}

Node Label(Node parent, const Words& words, float size) {
    const Node label = parent.Child("Label").Height(size * kLineHeight).FillWidth(kSideMargin);
    Text& text = label.Add<Text>();
    text.text = words.text;
    text.color = palette::kInk;
    text.style = {.size = size, .minSize = size * kSmallest};
    if (words.isKey) label.Add<LocalizedText>(words.text);
    return label;
}

Node Caption(Node parent, const Words& words, float size) {
    return Label(parent, words, size).Named("Caption").Tint(palette::kSoftInk);
}

Node Paragraph(Node parent, const Words& words, int lines, float size) {
    const Node paragraph = Label(parent, words, size).Named("Paragraph").FillWidth(2 * kSideMargin).Wrapped();
    // The size delta is multiplied directly, as `Height` would also fix the preferred height.
    // Three lines of 46 make 207, and the factor 1 leaves the width's margins alone.
    paragraph->SetSizeDelta(paragraph->SizeDelta() * Vec2{1, lines});
    return paragraph;
}

Node OutlinedLabel(Node parent, const Words& words, float size) {
    const Node label = Label(parent, words, size).Tint(kWhite);
    TextStyle& style = label.Get<Text>().style;
    style.outline = size * kOutline;
    style.outlineColor = palette::kInk;
    style.drop = size * kDrop;
    return label;
}

Node Title(Node parent, const Words& words, float size) {
    return OutlinedLabel(parent, words, size)
        .Named("Title")
        .FillWidth(2 * kSideMargin)
        .Marked(canvas::Role::Heading);
}

Node CoinLabel(Node parent, const Words& amount, float size) {
    const Node row = Row(parent, size * 0.2f)
                         .Named("CoinLabel")
                         .Size(size * 7, size * kLineHeight)
                         .Marked(canvas::Role::Counter);
    Icon(row, "coin", size * 1.3f);
    OutlinedLabel(row, amount, size);
    return row;
}

Node CoinCounter(Node parent, const Words& amount) {
    const Node pill = Pill(parent, palette::kInk.Darker(0.35f).WithAlpha(0.6f))
                          .Named("CoinCounter")
                          .Size(290, 88)
                          .TopRight(40, 56)
                          .Marked(canvas::Role::Counter);
    // The coin is larger than the pill and hangs out 14 to the left, so it ends at 90 and the
    // amount starts at 96.
    Icon(pill, "coin", 104).Left(-14);
    OutlinedLabel(pill, amount, 54).Fill(96, 0, 26, 0);
    return pill;
}

Node Badge(Node parent, const Words& words) {
    const bool counts = !words.text.empty();
    const Node badge = Picture(parent, "shapes/badge").Named("Badge").Size(counts ? 68 : 50).Unarranged();
    if (counts) Label(badge, words, 38).Tint(kWhite).Fill(10, 4, 10, 4);
    // The centre lies 14 inside the corner, so a badge of 68 reaches 20 beyond each edge.
    return badge.Anchored({1, 1}).At(-14, -14);
}

} // namespace quarn
