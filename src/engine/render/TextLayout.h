#pragma once

#include "engine/render/DrawList.h"

#include <string>

namespace engine {

enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// How a text is set. Sizes are in the units of the box that it is set in.
struct TextStyle {
    float size = 48;
    Align align = Align::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool wraps = false;
    /// Text too large for its box shrinks until it fits, down to this size. 0 never shrinks.
    float minSize = 0;
    float lineSpacing = 1;
    float outline = 0;
    Color outlineColor = kBlack;
    /// How far below the letters their outline is repeated, as a hard shadow.
    float drop = 0;

    bool operator==(const TextStyle&) const = default;
};

/// UTF-8 text set in a box, with "<color=#rrggbbaa>" and "</color>" tags, line breaks and font fallback.
/// It keeps its result, so asking again for the same text is free.
class TextLayout {
public:
    /// An axis of the box that is 0 sets no limit.
    void Set(const std::string& text, const TextStyle& style, Rect box);
    /// The room that the lines take.
    Vec2 Size() const;
    /// The size of the letters, after any shrinking.
    float FontSize() const;
    int LineCount() const;
    /// `pixelsPerUnit` chooses how finely the glyphs are rasterised.
    void Paint(DrawList& list, const Mat4& matrix, Color color, float pixelsPerUnit) const;

private:
    struct Result;
    std::shared_ptr<const Result> result_;
};

/// The text without its tags.
std::string PlainText(std::string_view text);
/// The characters of the text that no font has.
std::u32string MissingGlyphs(std::string_view text);

} // namespace engine
