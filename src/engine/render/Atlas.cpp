#include "engine/render/Atlas.h"

#include "engine/core/Static.h"

namespace engine {
namespace {

constexpr int kAlignment = 1 << (atlas::kLevels - 1);
constexpr int kPadding = kAlignment / 2;
constexpr int kLargestPacked = 640;

/// A row of a page, filled from the left with pictures of about one height.
struct Shelf {
    TexturePtr page;
    Int2 cursor;
    int height;
};

struct Packer {
    std::vector<Shelf> shelves;
    TexturePtr page;
    int usedHeight = 0;
};

Static<Packer> packer;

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

void OpenPage() {
    Bitmap white = Bitmap::Blank(Int2{2 * kAlignment});
    std::ranges::fill(white.pixels, 255);
    packer->page =
        std::make_shared<Texture>(Texture{Texture::Kind::AtlasPage, atlas::kPageSize, {{Int2{0}, white}}});
    packer->shelves.push_back({packer->page, {white.size.x, 0}, white.size.y});
    packer->usedHeight = white.size.y;
}

Shelf& ShelfFor(Int2 size) {
    for (Shelf& shelf : packer->shelves) {
        const bool suits = shelf.height >= size.y && shelf.height <= size.y * 3 / 2;
        if (suits && shelf.cursor.x + size.x <= atlas::kPageSize.x) return shelf;
    }
    if (!packer->page || packer->usedHeight + size.y > atlas::kPageSize.y) OpenPage();
    packer->shelves.push_back({packer->page, {0, packer->usedHeight}, size.y});
    packer->usedHeight += size.y;
    return packer->shelves.back();
}

} // namespace

atlas::Region atlas::Add(const Bitmap& picture) {
    if (std::max(picture.size.x, picture.size.y) > kLargestPacked) return {MakeTexture(picture)};

    const Int2 size = (picture.size + 2 * kPadding + kAlignment - 1) / kAlignment * kAlignment;
    Shelf& shelf = ShelfFor(size);
    shelf.page->patches.push_back({shelf.cursor, PatchPixels(picture, size, kPadding)});
    const Vec2 corner(shelf.cursor + kPadding);
    shelf.cursor.x += size.x;
    return {shelf.page, {corner / Vec2(kPageSize), (corner + Vec2(picture.size)) / Vec2(kPageSize)}};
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
