#pragma once

#include "content/style/Node.h"
#include "content/style/Palette.h"

namespace quarn {

/// What a label says: a literal, or through `Tr` an entry of the table of translations.
struct Words {
    std::string text;
    bool isKey = false;

    Words(const char* literal = "") : text(literal) {}
    Words(std::string literal) : text(std::move(literal)) {}
};

Words Tr(std::string key);

/// Labels are one line as wide as their parent until given a size, and shrink to fit it. This one is ink, for
/// paper.
Node Label(Node parent, const Words& words, float size = 52);
/// Small and soft, for what matters less.
Node Caption(Node parent, const Words& words, float size = 38);
/// Ink that wraps, with room for `lines` lines.
Node Paragraph(Node parent, const Words& words, int lines = 3, float size = 46);
/// White with an ink outline, for anywhere but paper.
Node OutlinedLabel(Node parent, const Words& words, float size = 56);
/// The large outlined heading of a screen.
Node Title(Node parent, const Words& words, float size = 92);

/// A coin ("Icon") and an outlined amount ("Label"), centred together.
Node CoinLabel(Node parent, const Words& amount, float size = 60);
/// The dark pill with the player's coins: "Icon" and "Label", in that order. It starts at the top right.
Node CoinCounter(Node parent, const Words& amount = "0");
/// The red dot that asks for attention, on its parent's top right corner; with words it holds a count.
Node Badge(Node parent, const Words& words = {});

} // namespace quarn
