#include "engine/render/Texture.h"

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Static.h"
#include "engine/render/Atlas.h"

#include <SDL_image.h>

#include <cstring>
#include <fstream>
#include <map>
#include <sstream>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* each) { SDL_FreeSurface(each); })>;

std::optional<Bitmap> Decode(const std::string& bytes, bool isSvg) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    if (!stream) return {};
    const Surface decoded(isSvg ? IMG_LoadSVG_RW(stream) : IMG_LoadPNG_RW(stream));
    SDL_RWclose(stream);
    if (!decoded || decoded->w <= 0 || decoded->h <= 0) return {};
    const Surface rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return {};

    Bitmap bitmap = Bitmap::Blank({rgba->w, rgba->h});
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(bitmap.Pixel(0, y), static_cast<const char*>(rgba->pixels) + y * rgba->pitch,
                    rgba->w * 4);
    return bitmap;
}

Vec4 DeclaredBorder(const std::string& svg, const std::filesystem::path& file) {
    constexpr std::string_view kAttribute = "data-border=\"";
    const auto at = svg.find(kAttribute);
    if (at == std::string::npos) return Vec4{0};
    Vec4 border{0};
    std::istringstream numbers(svg.substr(at + kAttribute.size()));
    if (numbers >> border.x >> border.y >> border.z >> border.w) return border;
    log::Error("{}: data-border needs four numbers", file.string());
    return Vec4{0};
}

Static<std::map<std::string, Sprite, std::less<>>> spritesByName;

} // namespace

Bitmap Bitmap::Blank(Int2 size) {
    size = glm::max(size, 0);
    return {size, std::vector<std::uint8_t>(std::size_t(size.x) * size.y * 4)};
}

Color Bitmap::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= size.x || y >= size.y) return kClear;
    const std::uint8_t* pixel = Pixel(x, y);
    return {pixel[0] / 255.f, pixel[1] / 255.f, pixel[2] / 255.f, pixel[3] / 255.f};
}

bool Bitmap::SavePng(const std::filesystem::path& file, bool alpha) const {
    if (pixels.empty()) return false;
    std::vector<std::uint8_t> rgb;
    if (!alpha) {
        rgb.reserve(pixels.size() / 4 * 3);
        for (std::size_t i = 0; i < pixels.size(); i += 4) rgb.insert(rgb.end(), &pixels[i], &pixels[i + 3]);
    }
    const int depth = alpha ? 32 : 24;
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(alpha ? pixels.data() : rgb.data()), size.x, size.y, depth,
        size.x * depth / 8, alpha ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24));
    // Encoded in memory, because the encoder does not notice a write that fails.
    std::vector<char> encoded(pixels.size() * 2 + 1024);
    SDL_RWops* stream = SDL_RWFromMem(encoded.data(), int(encoded.size()));
    if (!stream) return false;
    const bool ok = surface && IMG_SavePNG_RW(surface.get(), stream, 0) == 0;
    const auto length = SDL_RWtell(stream);
    SDL_RWclose(stream);
    return ok && std::ofstream(file, std::ios::binary).write(encoded.data(), length).flush().good();
}

struct Sprite::Data {
    std::string name;
    std::filesystem::path unreadFile;
    /// How many times smaller than its file it is kept: 1, 2 or 4.
    int shrink = 1;
    /// Absent for the smallest.
    Sprite half;
    atlas::Region region;
    Vec2 size{1};
    Vec4 border{0};

    void Read() {
        const std::filesystem::path file = std::exchange(unreadFile, {});
        std::ostringstream bytes;
        bytes << std::ifstream(file, std::ios::binary).rdbuf();
        const bool isSvg = file.extension() == ".svg";
        const auto picture = Decode(bytes.str(), isSvg);
        if (!picture) return log::Error("{}: not a readable picture", file.string());
        region = shrink == 1 ? atlas::Add(*picture)
                             : atlas::Add(shrink == 2 ? *picture : Halved(*picture), atlas::Detail::Half);
        size = Vec2(picture->size);
        if (isSvg) border = DeclaredBorder(bytes.str(), file);
    }
};

Sprite Sprite::Named(std::string_view name) {
    if (const auto known = spritesByName->find(name); known != spritesByName->end()) return known->second;
    const std::string asset = fmt::format("sprites/{}.svg", name);
    if (const auto file = assets::Find(asset)) return Shared(std::string(name), *file);
    log::Error("{}: no such sprite", asset);
    return (*spritesByName)[std::string(name)];
}

Sprite Sprite::FromFile(const std::filesystem::path& file) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(file, ignored) ? Shared(file.string(), file) : Sprite{};
}

Sprite Sprite::FromTexture(TexturePtr texture) {
    Sprite sprite;
    if (texture)
        sprite.data_ = std::make_shared<Data>(Data{.region = {texture}, .size = Vec2(texture->size)});
    return sprite;
}

Sprite Sprite::Shared(std::string name, const std::filesystem::path& file) {
    Sprite& sprite = (*spritesByName)[name];
    if (sprite) return sprite;
    sprite.data_ = std::make_shared<Data>(Data{name, file});
    sprite.data_->half.data_ = std::make_shared<Data>(Data{name, file, 2});
    sprite.data_->half.data_->half.data_ = std::make_shared<Data>(Data{name, file, 4});
    return sprite;
}

const Sprite::Data& Sprite::Loaded() const {
    static const Data kPlainWhite;
    if (!data_) return kPlainWhite;
    if (!data_->unreadFile.empty()) data_->Read();
    return *data_;
}

// Measuring alone must not spend the atlas on the full picture.
const Sprite::Data& Sprite::Measured() const {
    return data_ && data_->half && !data_->unreadFile.empty() ? data_->half.Measured() : Loaded();
}

Sprite Sprite::ShownAt(Vec2 pixels) const {
    if (!data_ || !data_->half) return *this;
    const Vec2 halfSize = Size() / float(data_->half.data_->shrink);
    return std::abs(pixels.x) <= halfSize.x && std::abs(pixels.y) <= halfSize.y ? data_->half.ShownAt(pixels)
                                                                                : *this;
}

std::string_view Sprite::Name() const {
    return data_ ? data_->name : std::string_view{};
}
Vec2 Sprite::Size() const {
    return Measured().size;
}
Vec4 Sprite::Border() const {
    return Measured().border;
}
TexturePtr Sprite::GetTexture() const {
    return Loaded().region.texture;
}
Rect Sprite::Uv() const {
    return Loaded().region.uv;
}

} // namespace engine
