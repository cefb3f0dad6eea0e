#pragma once

#include "engine/render/Texture.h"

namespace engine {

/// What the renderer makes a texture from. It takes the patches as it uploads them, so that no pixels are
/// kept twice.
class Texture {
public:
    enum class Kind { Clamped, Repeating, AtlasPage, Target };

    /// Premultiplied pixels, bottom row first, and where their bottom left corner goes.
    struct Patch {
        Int2 corner;
        Bitmap bitmap;
    };

    Kind kind;
    Int2 size;
    std::vector<Patch> patches;
};

/// The pages that sprites and glyphs share.
namespace atlas {

/// Pictures are aligned and padded so that this many mip levels never mix two of them. Beyond the first, a
/// sprite is kept at the size where it is shown, so that few are shrunk further.
inline constexpr int kLevels = 3;
/// What pictures' corners are multiples of, so that the smallest level gives each of them whole texels.
inline constexpr int kAlignment = 1 << (kLevels - 1);
/// How large a page grows. A page starts lower and doubles its height as it fills; its texture holds only
/// the rows that it has, while where a picture lies on it is given as a part of the whole page, so that it
/// stays the same as the page grows. Shaders scale it by `PartHeld`.
inline const Int2 kPageSize{2048, 1024};
/// Every page is white here, amid a white square at its corner, so that untextured triangles can join any
/// batch.
inline const Vec2 kWhiteUv = Vec2{kAlignment} / Vec2(kPageSize);

struct Region {
    TexturePtr texture;
    Rect uv{Vec2{0}, Vec2{1}};
};

/// A very large picture gets a texture of its own.
Region Add(const Bitmap& picture);

/// What a region's coordinates are multiplied by to find it on its texture: more than 1 on a page that has
/// not grown to its full height, else 1.
Vec2 PartHeld(const Texture& texture);

} // namespace atlas

/// The next mip level of premultiplied pixels.
Bitmap Halved(const Bitmap& bitmap);

} // namespace engine
