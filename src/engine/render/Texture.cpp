#include "engine/render/Texture.h"

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Static.h"
#include "engine/render/Atlas.h"

#include <SDL_image.h>

#include <charconv>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* each) { SDL_FreeSurface(each); })>;

/// An SVG is drawn at `size` if one is given, within its own proportions.
std::optional<Bitmap> Decode(const std::string& bytes, bool isSvg, Int2 size = Int2{0}) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    if (!stream) return {};
    Surface decoded(!isSvg       ? IMG_LoadPNG_RW(stream)
                    : size.x > 0 ? IMG_LoadSizedSVG_RW(stream, size.x, size.y)
                                 : IMG_LoadSVG_RW(stream));
    SDL_RWclose(stream);
    if (!decoded || decoded->w <= 0 || decoded->h <= 0) return {};
    const Surface rgba(decoded->format->format == SDL_PIXELFORMAT_RGBA32
                           ? std::move(decoded)
                           : Surface(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0)));
    if (!rgba) return {};

    Bitmap bitmap = Bitmap::Blank({rgba->w, rgba->h});
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(bitmap.Pixel(0, y), static_cast<const char*>(rgba->pixels) + y * rgba->pitch,
                    rgba->w * 4);
    return bitmap;
}

/// The size that an SVG's root element gives in plain pixels, if it does.
std::optional<Vec2> DeclaredSize(std::string_view svg) {
    const auto start = svg.find("<svg");
    if (start == std::string_view::npos) return {};
    const std::string_view root = svg.substr(start, svg.find('>', start) - start);
    const auto pixels = [&](std::string_view name) -> std::optional<float> {
        for (auto at = root.find(name); at != std::string_view::npos; at = root.find(name, at + 1)) {
            if (!std::isspace(static_cast<unsigned char>(root[at - 1]))) continue;
            const std::string_view rest = root.substr(at + name.size());
            float value = 0;
            const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
            const std::string_view unit = rest.substr(std::size_t(end - rest.data()));
            if (error != std::errc{} || !(value > 0 && value < 1e5f)) return {};
            if (unit.starts_with("\"") || unit.starts_with("px\"")) return value;
            return {};
        }
        return {};
    };
    const auto width = pixels("width=\""), height = pixels("height=\"");
    if (!width || !height) return {};
    return Vec2{*width, *height};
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

/// A sprite is kept at its file's size and at each step of this many times smaller, down to `kSmallestKept`,
/// so that the copy that shows it has at most this many texels to a pixel: there the finest mip level is also
/// the nearest, and a flat picture is drawn from that level alone.
const float kKeptStep = std::sqrt(2.f);
constexpr int kKeptSteps = 6;
constexpr float kSmallestKept = 8;
/// A quarter.
constexpr int kMeasuredStep = 4;

/// An average over the area that each new pixel covers, weighed by how opaque the old ones are, so that no
/// colour of a transparent pixel bleeds into an edge.
Bitmap Shrunk(const Bitmap& picture, Int2 size) {
    struct Share {
        int from;
        float weight;
    };
    const auto shares = [](int from, int to) {
        std::vector<std::vector<Share>> each(to);
        const float step = float(from) / float(to);
        for (int i = 0; i < to; ++i) {
            const float start = float(i) * step, end = start + step;
            for (int j = int(start); j < from && float(j) < end; ++j)
                each[i].push_back({j, std::min(end, float(j + 1)) - std::max(start, float(j))});
        }
        return each;
    };
    const auto columns = shares(picture.size.x, size.x), rows = shares(picture.size.y, size.y);
    Bitmap shrunk = Bitmap::Blank(size);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            float sum[4] = {}, area = 0;
            for (const Share& row : rows[y]) {
                for (const Share& column : columns[x]) {
                    const std::uint8_t* from = picture.Pixel(column.from, row.from);
                    const float weight = row.weight * column.weight, opacity = weight * from[3];
                    for (int c = 0; c < 3; ++c) sum[c] += opacity * from[c];
                    sum[3] += opacity;
                    area += weight;
                }
            }
            std::uint8_t* to = shrunk.Pixel(x, y);
            for (int c = 0; c < 3; ++c) to[c] = std::uint8_t(sum[3] > 0 ? sum[c] / sum[3] + 0.5f : 0);
            to[3] = std::uint8_t(sum[3] / area + 0.5f);
        }
    }
    return shrunk;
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
    /// What all the copies of a picture read.
    struct Source {
        std::string name;
        std::filesystem::path file;
        bool isSvg = file.extension() == ".svg";
    };
    /// Null for a texture's own sprite.
    std::shared_ptr<const Source> source;
    bool unread = false;
    /// How many times smaller than its file it is kept: `kKeptStep` to the power of `step`.
    int step = 0;
    float shrink = 1;
    /// The next copy down, once it is asked for.
    Sprite smaller;
    atlas::Region region;
    Vec2 size{1};
    Vec4 border{0};
    /// Its size and border are known before it is read.
    bool measured = false, triedMeasuring = false;

    static std::string Bytes(const std::filesystem::path& file) {
        std::ostringstream bytes;
        bytes << std::ifstream(file, std::ios::binary).rdbuf();
        return std::move(bytes).str();
    }
    Int2 KeptSize() const { return glm::max(Int2(glm::round(size / shrink)), 1); }

    /// An SVG is drawn at every step; other pictures only at halves, which keeps them quick to make.
    int Stride() const { return source && source->isSvg ? 1 : 2; }
    float StepFactor() const { return Stride() == 1 ? kKeptStep : 2; }

    /// Empty below the smallest.
    const Sprite& Smaller() {
        if (!smaller && source && step < kKeptSteps)
            smaller.data_ =
                std::make_shared<Data>(Data{source, true, step + Stride(), shrink * StepFactor()});
        return smaller;
    }

    /// An SVG that declares its size is drawn straight at the size kept; any other picture is decoded whole
    /// and shrunk.
    void Read() {
        unread = false;
        const std::filesystem::path& file = source->file;
        const std::string bytes = Bytes(file);
        const bool isSvg = file.extension() == ".svg";
        const std::optional<Vec2> declared = isSvg ? DeclaredSize(bytes) : std::nullopt;
        if (declared) size = *declared;
        const auto picture = Decode(bytes, isSvg, declared && shrink > 1 ? KeptSize() : Int2{0});
        if (!picture) return log::Error("{}: not a readable picture", file.string());
        if (!declared) size = Vec2(picture->size);
        region = atlas::Add(shrink == 1 || declared ? *picture : Reduced(*picture));
        if (isSvg) border = DeclaredBorder(bytes, file);
    }

    /// A whole power of two is halved, which is quicker.
    Bitmap Reduced(Bitmap picture) const {
        if (step % 2) return Shrunk(picture, KeptSize());
        for (int halving = 0; halving < step / 2; ++halving) picture = Halved(picture);
        return picture;
    }

    /// False if only reading it tells.
    bool Measure() {
        const std::filesystem::path& file = source->file;
        const std::string bytes = Bytes(file);
        const auto declared = file.extension() == ".svg" ? DeclaredSize(bytes) : std::nullopt;
        if (!declared) return false;
        size = *declared;
        border = DeclaredBorder(bytes, file);
        return true;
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
    sprite.data_ =
        std::make_shared<Data>(Data{std::make_shared<const Data::Source>(std::move(name), file), true});
    return sprite;
}

const Sprite::Data& Sprite::Loaded() const {
    static const Data kPlainWhite;
    if (!data_) return kPlainWhite;
    if (data_->unread) data_->Read();
    return *data_;
}

// Measuring alone reads what an SVG declares, or else spends the atlas on the copy at a quarter of the size,
// which is where such a picture, a flag or a face, is mostly drawn: its decoding is done once, and early.
const Sprite::Data& Sprite::Measured() const {
    if (!data_ || !data_->unread) return Loaded();
    if (!std::exchange(data_->triedMeasuring, true)) data_->measured = data_->Measure();
    if (data_->measured) return *data_;
    const Sprite& smaller = data_->step < kMeasuredStep ? data_->Smaller() : Sprite{};
    return smaller ? smaller.Measured() : Loaded();
}

// The next copy down is taken while it shows at no fewer than `kKeptStep` texels to a pixel over its step.
// An SVG's copy is thus never enlarged; a copy at half the size is, by up to that much, where the larger copy
// would show at more than `kKeptStep` texels to a pixel.
Sprite Sprite::ShownAt(Vec2 pixels) const {
    if (!data_ || !data_->source || data_->step >= kKeptSteps) return *this;
    const Vec2 smallerSize = Size() / (data_->shrink * data_->StepFactor());
    const Vec2 reach = smallerSize * (data_->StepFactor() / kKeptStep);
    const bool fits = std::abs(pixels.x) <= reach.x && std::abs(pixels.y) <= reach.y;
    return fits && std::min(smallerSize.x, smallerSize.y) >= kSmallestKept ? data_->Smaller().ShownAt(pixels)
                                                                           : *this;
}

std::string_view Sprite::Name() const {
    return data_ && data_->source ? std::string_view(data_->source->name) : std::string_view{};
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
