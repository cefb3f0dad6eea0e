#pragma once

#include "engine/core/Color.h"

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

/// Pixels in memory: 8-bit RGBA, top row first.
struct Bitmap {
    Int2 size{0};
    std::vector<std::uint8_t> pixels;

    /// Transparent black.
    static Bitmap Blank(Int2 size);
    /// The four bytes of a pixel.
    std::uint8_t* Pixel(int x, int y) { return &pixels[(std::size_t(y) * size.x + x) * 4]; }
    const std::uint8_t* Pixel(int x, int y) const { return &pixels[(std::size_t(y) * size.x + x) * 4]; }
    /// Clear outside the bitmap.
    Color At(int x, int y) const;
    /// False when the file could not be written. Without `alpha` the file holds 24-bit RGB, as the stores ask
    /// of their pictures.
    bool SavePng(const std::filesystem::path& file, bool alpha = true) const;
};

/// A picture that the renderer can sample: a bitmap, an atlas page, or what a camera draws into.
class Texture;
using TexturePtr = std::shared_ptr<Texture>;

TexturePtr MakeTexture(Bitmap bitmap, bool repeats = false);
/// For `Camera::target`.
TexturePtr MakeRenderTexture(Int2 size);

/// A rectangle of a texture. Cheap to copy; the default one is empty and draws as plain white. Naming one
/// costs nothing: its file is read and packed into the atlas when it is first drawn or measured.
class Sprite {
public:
    Sprite() = default;
    /// "icons/coin" is the asset "sprites/icons/coin.svg". A missing file logs an error at once.
    static Sprite Named(std::string_view name);
    /// A PNG outside the assets; empty when there is no such file.
    static Sprite FromFile(const std::filesystem::path& file);
    static Sprite FromTexture(TexturePtr texture);

    explicit operator bool() const { return data_ != nullptr; }
    bool operator==(const Sprite&) const = default;

    std::string_view Name() const;
    /// In pixels.
    Vec2 Size() const;
    /// The left, bottom, right and top pixels that slicing keeps unstretched; an SVG declares them as
    /// `data-border="l b r t"`.
    Vec4 Border() const;
    TexturePtr GetTexture() const;
    /// `min` is the picture's bottom left corner and `max` its top right.
    Rect Uv() const;
    /// The same picture, at the least resolution that shows it this large without stretching it, in steps of
    /// the square root of two: most icons show small, and so all of them fit one page of the atlas.
    Sprite ShownAt(Vec2 pixels) const;

private:
    struct Data;
    static Sprite Shared(std::string name, const std::filesystem::path& file);
    const Data& Loaded() const;
    const Data& Measured() const;

    std::shared_ptr<Data> data_;
};

} // namespace engine
