#pragma once

#include "engine/render/Atlas.h"

/// The game's three typefaces. Each is opened when first needed; measures are in ems.
namespace engine::fonts {

enum class Face : std::uint8_t { Main, Cyrillic, Chinese };

inline constexpr float kCapHeight = 0.73f;

struct Glyph {
    Face face = Face::Main;
    /// 0 is the face's mark for a missing character.
    std::uint32_t index = 0;
    float advance = 0;
};

/// A glyph in the atlas, and its rectangle about the pen. A blank one has no texture.
struct Picture {
    atlas::Region region;
    Rect rect;
};

/// From the preferred face, or else from any that has the character.
Glyph Find(char32_t character, Face preferred = Face::Main);
float Kerning(Glyph left, Glyph right);
/// The glyph at `pixels` to the em, grown all round by `outline` ems.
const Picture& Rasterise(Glyph glyph, int pixels, float outline);
/// The glyph's outline as closed polygons, anticlockwise round what is filled.
std::vector<std::vector<Vec2>> Contours(Glyph glyph);

/// Malformed bytes become the replacement character.
std::u32string DecodeUtf8(std::string_view text);

} // namespace engine::fonts
