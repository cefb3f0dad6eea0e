#include "engine/render/Atlas.h"

#include "engine/core/Static.h"

namespace engine {
namespace {

using atlas::kAlignment;
constexpr int kPadding = kAlignment / 2;
constexpr int kLargestPacked = 340;

/// A rectangle of a page.
struct Space {
    TexturePtr page;
    Int2 corner, size;
};

/// The menu, a level and its end at the usual window size take about 290 to 330 rows of it, and the map and
/// the shop fit too. Each row of the full width costs 11 KB with its mip levels, so a page that starts larger
/// holds memory that nothing is drawn from, and one that grows holds both sizes while its pictures are
/// copied.
constexpr int kFirstPageHeight = 352;

Static<std::vector<Space>> freeSpaces;
/// The page that pictures go on once the others are full; it may still grow.
Static<TexturePtr> newestPage;

/// Flips and premultiplies a picture into a patch of `size`, whose margins repeat its edge.
Bitmap PatchPixels(const Bitmap& picture, Int2 size, int padding) {
    Bitmap patch = Bitmap::Blank(size);
    if (picture.pixels.empty()) return patch;
    const Int2 last = picture.size - 1;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const auto* from = picture.Pixel(std::clamp(x - padding, 0, last.x),
                                             last.y - std::clamp(y - padding, 0, last.y));
            auto* to = patch.Pixel(x, y);
            for (int channel = 0; channel < 3; ++channel) to[channel] = (from[channel] * from[3] + 127) / 255;
            to[3] = from[3];
        }
    }
    return patch;
}

/// Keeps the corner of a space and frees the rest, cut so as to leave one piece as large as it can be.
Space Carve(const Space& space, Int2 size) {
    const Int2 rest = space.size - size;
    const bool cutsAcross = rest.x * size.y < rest.y * size.x;
    const Space right{
        space.page, space.corner + Int2{size.x, 0}, {rest.x, cutsAcross ? size.y : space.size.y}};
    const Space above{
        space.page, space.corner + Int2{0, size.y}, {cutsAcross ? space.size.x : size.x, rest.y}};
    for (const Space& piece : {right, above})
        if (piece.size.x > 0 && piece.size.y > 0) freeSpaces->push_back(piece);
    return {space.page, space.corner, size};
}

void OpenPage() {
    Bitmap white = Bitmap::Blank(Int2{2 * kAlignment});
    std::ranges::fill(white.pixels, 255);
    *newestPage = std::make_shared<Texture>(Texture{
        Texture::Kind::AtlasPage, {atlas::kPageSize.x, kFirstPageHeight}, {{Int2{0}, std::move(white)}}});
    Carve({*newestPage, Int2{0}, (*newestPage)->size}, Int2{2 * kAlignment});
}

/// Doubles the height of the newest page, up to the full height, and frees the rows that it gains; false once
/// it is full height.
bool GrowNewestPage() {
    Texture* page = newestPage->get();
    if (!page || page->size.y >= atlas::kPageSize.y) return false;
    const int grown = std::min(2 * page->size.y, atlas::kPageSize.y);
    freeSpaces->push_back({*newestPage, {0, page->size.y}, {page->size.x, grown - page->size.y}});
    page->size.y = grown;
    return true;
}

/// From the smallest free space that is large enough.
Space Allocate(Int2 size) {
    const auto fits = [&](const Space& space) { return space.size.x >= size.x && space.size.y >= size.y; };
    while (std::ranges::none_of(*freeSpaces, fits))
        if (!GrowNewestPage()) OpenPage();
    const auto best = std::ranges::min_element(*freeSpaces, {}, [&](const Space& space) {
        return std::pair(!fits(space), space.size.x * space.size.y);
    });
    const Space space = *best;
    freeSpaces->erase(best);
    return Carve(space, size);
}

} // namespace

atlas::Region atlas::Add(const Bitmap& picture) {
    const Vec2 shown(picture.size);
    if (std::max(shown.x, shown.y) > kLargestPacked) return {MakeTexture(picture)};

    const Int2 size = (picture.size + 2 * kPadding + kAlignment - 1) / kAlignment * kAlignment;
    const Space space = Allocate(size);
    space.page->patches.push_back({space.corner, PatchPixels(picture, size, kPadding)});
    const Vec2 corner(space.corner + kPadding);
    return {space.page, {corner / Vec2(kPageSize), (corner + shown) / Vec2(kPageSize)}};
}

Vec2 atlas::PartHeld(const Texture& texture) {
    return texture.kind == Texture::Kind::AtlasPage ? Vec2(kPageSize) / Vec2(texture.size) : Vec2{1};
}

TexturePtr MakeTexture(Bitmap bitmap, bool repeats) {
    const Int2 size = glm::max(bitmap.size, 1);
    const auto kind = repeats ? Texture::Kind::Repeating : Texture::Kind::Clamped;
    return std::make_shared<Texture>(Texture{kind, size, {{Int2{0}, PatchPixels(bitmap, size, 0)}}});
}

TexturePtr MakeRenderTexture(Int2 size) {
    return std::make_shared<Texture>(Texture{Texture::Kind::Target, glm::max(size, 1)});
}

Bitmap Halved(const Bitmap& bitmap) {
    Bitmap half = Bitmap::Blank(glm::max(bitmap.size / 2, 1));
    const int nextPixel = bitmap.size.x > 1 ? 4 : 0;
    for (int y = 0; y < half.size.y; ++y) {
        for (int x = 0; x < half.size.x; ++x) {
            const auto* low = bitmap.Pixel(2 * x, 2 * y);
            const auto* high = bitmap.Pixel(2 * x, std::min(2 * y + 1, bitmap.size.y - 1));
            auto* to = half.Pixel(x, y);
            for (int c = 0; c < 4; ++c)
                to[c] = (low[c] + low[c + nextPixel] + high[c] + high[c + nextPixel] + 2) / 4;
        }
    }
    return half;
}

} // namespace engine
