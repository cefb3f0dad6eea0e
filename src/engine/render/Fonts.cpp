/*
 * Turns characters into glyphs and glyphs into kerning, atlas pictures or polygons, using
 * FreeType. A Glyph from Find carries its face and index, and the other functions use these to
 * reach the right open Font, as an index means nothing in another face. Each Font remembers the
 * glyphs, pairs and pictures it was asked for, including blank ones. Contours are worked out
 * afresh on each call.
 */
#include "engine/render/Fonts.h"

#include "engine/core/Log.h"
#include "engine/core/Static.h"
#include "engine/render/PairKerning.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_STROKER_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

#include <bit>
#include <unordered_map>

namespace engine::fonts {
namespace {

struct Typeface {
    /// Tried first, which spares the start-up a scan of every installed font.
    const char* usualFile;
    // A fontconfig description, used when the usual file cannot be opened.
    const char* pattern;
    /// Ems added to the strokes, to match the main face's weight.
    float emboldening;
};

// In the order of Face, whose values index this table and the open fonts.
constexpr Typeface kTypefaces[] = {
    {"/usr/share/fonts/opentype/mplus/Mplus1-ExtraBold.otf", "M PLUS 1:extrabold", 0},
    {"/usr/share/fonts/truetype/migmix/migu-1c-bold.ttf", "Migu 1C:bold", 0.03f},
    {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", "WenQuanYi Micro Hei", 0.036f},
};
// Pixels to the em at which Contours loads a glyph; InEms divides by the same number.
constexpr int kMeasuringPixels = 1024;
// FreeType's outline coordinates are fixed point with 64 units to a pixel.
constexpr int kSubpixels = 64;
// Outlines are rounded up to half pixels, so that nearly equal widths share one picture.
constexpr int kOutlineStepsPerPixel = 2;
constexpr int kCurveSteps = 4;

// Fontconfig answers with the nearest font it has, which may differ from the one described. The
// path is empty if there is no match.
std::string InstalledFile(const char* description) {
    FcConfig* config = FcInitLoadConfigAndFonts();
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(description));
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    std::string path;
    if (FcPattern* match = FcFontMatch(config, pattern, &result)) {
        FcChar8* file = nullptr;
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch)
            path = reinterpret_cast<char*>(file);
        // The file name belongs to the match, so it has to be copied before this.
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    FcConfigDestroy(config);
    return path;
}

/// One open typeface and what has been worked out from it.
class Font {
public:
    // If neither file opens, face_ stays null and the methods fall back to index 0, no advance, no
    // kerning and blank pictures.
    explicit Font(Face id) : id_(id), typeface_(kTypefaces[int(id)]) {
        FT_Init_FreeType(&library_);
        if (FT_New_Face(library_, typeface_.usualFile, 0, &face_) != 0 &&
            FT_New_Face(library_, InstalledFile(typeface_.pattern).c_str(), 0, &face_) != 0) {
            log::Error("The font \"{}\" is not installed", typeface_.pattern);
            face_ = nullptr;
            return;
        }
        FT_ULong length = 0;
        // Without a buffer this only asks for the table's length. A font that has no such table
        // keeps the default kerning_.
        if (FT_Load_Sfnt_Table(face_, TTAG_GPOS, 0, nullptr, &length) != 0) return;
        std::vector<std::uint8_t> table(length);
        FT_Load_Sfnt_Table(face_, TTAG_GPOS, 0, table.data(), &length);
        kerning_ = PairKerning(std::move(table));
    }
    // A copy would release the same library twice. Releasing the library also closes its face.
    Font(const Font&) = delete;
    ~Font() { FT_Done_FreeType(library_); }

    Glyph Find(char32_t character) {
        auto [entry, isNew] = glyphs_.try_emplace(character, Glyph{id_});
        Glyph& glyph = entry->second;
        if (isNew && face_) {
            glyph.index = FT_Get_Char_Index(face_, character);
            // Unscaled, the advance comes in font units: 500 of 1000 to the em, with an
            // emboldening of 0.03, gives 0.5 + 0.015 ems.
            if (FT_Load_Glyph(face_, glyph.index, FT_LOAD_NO_SCALE) == 0)
                glyph.advance =
                    float(face_->glyph->advance.x) / face_->units_per_EM + typeface_.emboldening / 2;
        }
        return glyph;
    }

    float Kerning(std::uint32_t left, std::uint32_t right) {
        // Both indices must fit 16 bits to keep the keys apart: 3 and 5 give 3 * 65536 + 5 =
        // 196613.
        auto [entry, isNew] = pairs_.try_emplace(left << 16 | right, 0.f);
        if (isNew && face_) entry->second = float(kerning_.Between(left, right)) / face_->units_per_EM;
        return entry->second;
    }

    const Picture& Rasterise(std::uint32_t index, int pixels, int outlineSteps) {
        // The index fills the upper 32 bits, the pixels start at bit 16 and the steps lie below.
        // The map never moves its elements, so the returned reference outlives later additions.
        auto [entry, isNew] = pictures_.try_emplace(std::uint64_t(index) << 32 | pixels << 16 | outlineSteps);
        if (isNew)
            if (FT_Outline* outline = Load(index, pixels))
                entry->second = Draw(*outline, pixels, outlineSteps);
        return entry->second;
    }

    /// Null for a blank glyph; valid until the next load.
    FT_Outline* Load(std::uint32_t index, int pixels) {
        // Embedded bitmaps are refused because they would come without an outline.
        if (!face_ || FT_Set_Pixel_Sizes(face_, 0, pixels) != 0 ||
            FT_Load_Glyph(face_, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
            return nullptr;
        FT_Outline* outline = &face_->glyph->outline;
        if (const auto strength = FT_Pos(typeface_.emboldening * pixels * kSubpixels)) {
            FT_Outline_Embolden(outline, strength);
            // Emboldening grows the shape rightwards and upwards by the strength. Half of it down
            // centres the shape vertically; a quarter to the left leaves a quarter over on either
            // side, as Find widens the advance by half.
            FT_Outline_Translate(outline, -strength / 4, -strength / 2);
        }
        return outline->n_points > 0 ? outline : nullptr;
    }

private:
    Picture Draw(FT_Outline& outline, int pixels, int outlineSteps) {
        FT_BBox box;
        FT_Outline_Get_CBox(&outline, &box);
        // For 5 steps, a stroke of 2.5 pixels, the margin is 5 / 2 + 2 = 4 pixels.
        const int margin = outlineSteps / kOutlineStepsPerPixel + 2;
        // The shift rounds down below zero too: -10 >> 6 is -1, where a division would give 0 and
        // cut the shape off.
        const Int2 corner = Int2(box.xMin >> 6, box.yMin >> 6) - margin;
        const Int2 size = Int2((box.xMax >> 6) + 1, (box.yMax >> 6) + 1) + margin - corner;
        // Rendering starts at the origin, so the bitmap's bottom left corner is moved there, by
        // whole pixels.
        FT_Outline_Translate(&outline, -corner.x * kSubpixels, -corner.y * kSubpixels);

        Bitmap bitmap = Bitmap::Blank(size);
        Cover(bitmap, outline);
        if (outlineSteps > 0) CoverStroke(bitmap, outline, outlineSteps * kSubpixels / kOutlineStepsPerPixel);
        return {atlas::Add(bitmap), {Vec2(corner) / float(pixels), Vec2(corner + size) / float(pixels)}};
    }

    /// Paints the shape in white, over what is there.
    void Cover(Bitmap& bitmap, FT_Outline& outline) {
        std::vector<std::uint8_t> coverage(bitmap.pixels.size() / 4);
        // A positive pitch puts the top row first, which is the order that atlas::Add expects
        // before it flips the picture.
        const FT_Bitmap target{
            unsigned(bitmap.size.y), unsigned(bitmap.size.x), bitmap.size.x, coverage.data(), 256,
            FT_PIXEL_MODE_GRAY};
        FT_Outline_Get_Bitmap(library_, &outline, &target);
        for (std::size_t i = 0; i < coverage.size(); ++i) {
            std::fill_n(&bitmap.pixels[4 * i], 3, 255);
            // Fill and stroke add up, capped at 255. The colour stays plain white, since
            // atlas::Add premultiplies it.
            bitmap.pixels[4 * i + 3] = std::min(255, bitmap.pixels[4 * i + 3] + coverage[i]);
        }
    }

    // The stroke runs along the outline and reaches `radius` to both sides; over the filled shape,
    // only its outer half shows as growth.
    void CoverStroke(Bitmap& bitmap, FT_Outline& outline, int radius) {
        FT_Stroker stroker;
        if (FT_Stroker_New(library_, &stroker) != 0) return;
        FT_Stroker_Set(stroker, radius, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        FT_UInt points = 0, contours = 0;
        FT_Outline stroke;
        if (FT_Stroker_ParseOutline(stroker, &outline, false) == 0 &&
            FT_Stroker_GetCounts(stroker, &points, &contours) == 0 &&
            FT_Outline_New(library_, points, contours, &stroke) == 0) {
            // FT_Outline_New sets these to the full capacity, and the export appends after them,
            // so they must start at zero.
            stroke.n_points = stroke.n_contours = 0;
            FT_Stroker_Export(stroker, &stroke);
            Cover(bitmap, stroke);
            FT_Outline_Done(library_, &stroke);
        }
        FT_Stroker_Done(stroker);
    }

    Face id_;
    const Typeface& typeface_;
    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
    PairKerning kerning_;
    std::unordered_map<char32_t, Glyph> glyphs_;
    std::unordered_map<std::uint32_t, float> pairs_;
    std::unordered_map<std::uint64_t, Picture> pictures_;
};

Static<std::array<std::optional<Font>, std::size(kTypefaces)>> openFonts;

Font& Open(Face face) {
    auto& font = (*openFonts)[int(face)];
    return font ? *font : font.emplace(face);
}

using Polygons = std::vector<std::vector<Vec2>>;

Vec2 InEms(const FT_Vector* point) {
    return Vec2(point->x, point->y) / float(kMeasuringPixels * kSubpixels);
}

/// Carries the last polygon on along the Bezier curve through these further control points.
template <class... Points>
int AddCurve(Points... controls, void* polygons) {
    auto& polygon = static_cast<Polygons*>(polygons)->back();
    // The curve starts where the polygon ends; one control makes a line, two a quadratic and three
    // a cubic curve.
    const std::array curve{polygon.back(), InEms(controls)...};
    const int steps = sizeof...(controls) == 1 ? 1 : kCurveSteps;
    for (int step = 1; step <= steps; ++step) {
        // Neighbours are blended until one point is left, which lies on the curve. Rising order
        // lets this work in place, as each blend reads only values of the round before.
        auto points = curve;
        for (std::size_t count = points.size() - 1; count > 0; --count)
            for (std::size_t i = 0; i < count; ++i)
                points[i] = glm::mix(points[i], points[i + 1], float(step) / steps);
        polygon.push_back(points[0]);
    }
    return 0;
}

} // namespace

// Later faces are opened only when the earlier ones lack the character. If all lack it, the main
// face's missing mark is returned.
Glyph Find(char32_t character, Face preferred) {
    for (Face face : {preferred, Face::Main, Face::Cyrillic, Face::Chinese})
        if (const Glyph glyph = Open(face).Find(character); glyph.index != 0) return glyph;
    return Open(Face::Main).Find(character);
}

float Kerning(Glyph left, Glyph right) {
    return left.face == right.face ? Open(left.face).Kerning(left.index, right.index) : 0;
}

const Picture& Rasterise(Glyph glyph, int pixels, float outline) {
    // An outline of 0.04 ems at 32 pixels is 2.56 steps, rounded up to 3, or 1.5 pixels.
    const int steps = Saturate(std::ceil(Clamp01(outline) * pixels * kOutlineStepsPerPixel));
    return Open(glyph.face).Rasterise(glyph.index, pixels, steps);
}

Polygons Contours(Glyph glyph) {
    using Point = const FT_Vector*;
    // Each contour begins a new polygon. FreeType draws it back to its start, so the last point
    // repeats the first.
    const auto start = [](Point to, void* polygons) {
        static_cast<Polygons*>(polygons)->push_back({InEms(to)});
        return 0;
    };
    const FT_Outline_Funcs steps{start, AddCurve<Point>, AddCurve<Point, Point>,
                                 AddCurve<Point, Point, Point>};
    Polygons polygons;
    if (FT_Outline* outline = Open(glyph.face).Load(glyph.index, kMeasuringPixels)) {
        // TrueType fills clockwise contours, so these are reversed to keep the promised direction.
        if (FT_Outline_Get_Orientation(outline) == FT_ORIENTATION_TRUETYPE) FT_Outline_Reverse(outline);
        FT_Outline_Decompose(outline, &steps, &polygons);
    }
    return polygons;
}

std::u32string DecodeUtf8(std::string_view text) {
    constexpr char32_t kReplacement = 0xFFFD;
    std::u32string characters;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = std::uint8_t(text[at++]);
        // No leading ones mean ASCII, two to four the length of a sequence, and one a continuation
        // byte out of place.
        const int ones = std::countl_one(lead);
        char32_t character = lead & (0x7F >> ones);
        int missing = std::max(ones - 1, 0);
        // Stops before a byte that does not continue the sequence, so that byte is read as a
        // character of its own. E2 82 AC gives 2, then 0x82, then 0x20AC.
        for (; missing > 0 && at < text.size() && (text[at] & 0xC0) == 0x80; --missing)
            character = character << 6 | (text[at++] & 0x3F);
        characters += missing > 0 || ones == 1 || ones > 4 ? kReplacement : character;
    }
    return characters;
}

} // namespace engine::fonts
