#include "engine/canvas/Graphics.h"

#include "engine/canvas/Canvas.h"

#include <array>

namespace engine {
namespace {

/// One painting of an image: where its triangles go and what they all share.
struct ImagePainter {
    DrawList& list;
    const Mat4& matrix;
    Color tint;
    TexturePtr texture;
    Rect uv;

    /// `fraction` is the place in the sprite, (0, 0) being its bottom left.
    FlatVertex Corner(Vec2 position, Vec2 fraction) const {
        return {Vec3(matrix * Vec4(position, 0, 1)), uv.min + uv.Size() * fraction, tint};
    }

    /// Nine patches. `border` is in canvas units, and `inSprite` the same border as fractions of the sprite.
    void Sliced(Rect rect, Vec4 border, Vec4 inSprite) const {
        const std::array<Vec2, 4> places{rect.min, rect.min + Vec2{border.x, border.y},
                                         rect.max - Vec2{border.z, border.w}, rect.max};
        const std::array<Vec2, 4> fractions{Vec2{0}, Vec2{inSprite.x, inSprite.y},
                                            1.f - Vec2{inSprite.z, inSprite.w}, Vec2{1}};
        std::array<FlatVertex, 16> corners;
        std::array<std::uint32_t, 54> triangles;
        auto next = triangles.begin();
        for (std::uint32_t i = 0; i < corners.size(); ++i) {
            const std::uint32_t x = i % 4, y = i / 4;
            corners[i] = Corner({places[x].x, places[y].y}, {fractions[x].x, fractions[y].y});
            if (x < 3 && y < 3)
                next = std::ranges::copy(std::array{i, i + 4, i + 5, i, i + 5, i + 1}, next).out;
        }
        list.Add(texture, corners, {triangles.begin(), next});
    }

    /// A fan that starts at twelve o'clock. `direction` is 1 for clockwise and -1 for the other way.
    void Radial(Rect rect, float amount, float direction) const {
        std::vector<FlatVertex> corners{Corner(rect.Center(), Vec2{0.5f})};
        std::vector<std::uint32_t> triangles;
        for (std::uint32_t eighth = 0; eighth <= std::uint32_t(std::ceil(amount * 8)); ++eighth) {
            const float angle = 2 * kPi * std::min(float(eighth) / 8, amount);
            const Vec2 ray{std::sin(angle) * direction, std::cos(angle)};
            const Vec2 onEdge = 0.5f + ray * 0.5f / std::max(std::abs(ray.x), std::abs(ray.y));
            corners.push_back(Corner(rect.min + rect.Size() * onEdge, onEdge));
            if (eighth > 0) triangles.insert(triangles.end(), {0, eighth, eighth + 1});
        }
        list.Add(texture, corners, triangles);
    }
};

Rect PartOf(Rect whole, Rect fractions) {
    return {whole.min + whole.Size() * fractions.min, whole.min + whole.Size() * fractions.max};
}

Rect FilledFractions(Image::Fill fill, float amount) {
    switch (fill) {
    case Image::Fill::FromRight: return {{1 - amount, 0}, {1, 1}};
    case Image::Fill::FromBottom: return {{0, 0}, {1, amount}};
    case Image::Fill::FromTop: return {{0, 1 - amount}, {1, 1}};
    default: return {{0, 0}, {amount, 1}};
    }
}

Rect WithAspect(Rect rect, Vec2 shape) {
    const Vec2 ratio = rect.Size() / shape;
    return Rect::Around(rect.Center(), shape * std::min(ratio.x, ratio.y));
}

/// By how much a border must shrink along each axis to fit into `size`.
Vec2 Squeeze(Vec4 border, Vec2 size) {
    const Vec2 needed{border.x + border.z, border.y + border.w};
    return size / glm::max(needed, size);
}

} // namespace

void Image::Paint(DrawList& list, Color tint) const {
    Rect rect = object.LocalRect();
    const float amount = type == Type::Filled ? Clamp01(fillAmount) : 1;
    if (rect.IsEmpty() || amount == 0) return;

    const Vec2 spriteSize = sprite ? glm::max(sprite.Size(), Vec2{1}) : Vec2{1};
    const Vec4 border = sprite && type != Type::Simple ? sprite.Border() : Vec4{0};
    const bool sliced = border != Vec4{0};
    if (preserveAspect && sprite && !sliced) rect = WithAspect(rect, spriteSize);

    // A sliced picture is chosen by its corners, which may shrink to fit.
    const Vec2 wholeSize = sliced ? spriteSize * CornerScale(rect) : rect.Size();
    const Sprite shown = sprite.ShownAt(canvas::ToScreen(wholeSize * Vec2(object.WorldScale())));
    const ImagePainter painter{list, object.WorldMatrix(), tint, shown.GetTexture(), shown.Uv()};
    if (type == Type::Filled && (fill == Fill::Clockwise || fill == Fill::CounterClockwise))
        return painter.Radial(rect, amount, fill == Fill::Clockwise ? 1 : -1);

    const Rect fractions = FilledFractions(fill, amount);
    const Rect filled = PartOf(rect, fractions);
    if (filled.IsEmpty()) return;
    if (!sliced)
        return list.AddQuad(painter.texture, painter.matrix, filled, PartOf(painter.uv, fractions), tint);

    // Only a short fill flattens the corners.
    const Vec4 corners = Corners(rect);
    const Vec2 toFill = Squeeze(corners, filled.Size());
    painter.Sliced(filled, corners * Vec4{toFill, toFill}, border / Vec4{spriteSize, spriteSize});
}

Rect Image::SolidRect() const {
    const Rect rect = object.LocalRect();
    if (type != Type::Sliced) return rect;
    const Vec4 corners = Corners(rect);
    return {{rect.min.x, rect.min.y + corners.y}, {rect.max.x, rect.max.y - corners.w}};
}

// Corners too large for the rectangle shrink evenly, which keeps them round.
Vec4 Image::Corners(Rect rect) const {
    return (sprite ? sprite.Border() : Vec4{0}) * CornerScale(rect);
}

float Image::CornerScale(Rect rect) const {
    const Vec2 toFit = Squeeze((sprite ? sprite.Border() : Vec4{0}) * sliceScale, rect.Size());
    return sliceScale * std::min(toFit.x, toFit.y);
}

Vec2 Text::PreferredSize() const {
    layout_.Set(text, style, object.LocalRect());
    return layout_.Size();
}

Vec2 Text::NaturalSize(float width) const {
    TextLayout unbounded;
    unbounded.Set(text, style, {Vec2{0}, {style.wraps ? width : 0, 0}});
    return unbounded.Size();
}

void Text::Paint(DrawList& list, Color tint) const {
    if (text.empty()) return;
    // Whole steps, so that a text that pops or pulses is not rasterised anew at every size on the way.
    const float magnification = std::clamp(std::round(std::abs(object.WorldScale().y)), 1.f, 4.f);
    layout_.Set(text, style, object.LocalRect());
    layout_.Paint(list, object.WorldMatrix(), tint, canvas::ToScreen(Vec2{magnification}).y);
}

void EvenTextSize::OnLateUpdate() {
    std::vector<Ref<Text>> texts;
    if (members.empty())
        texts = object.GetAllInChildren<Text>(false);
    else
        std::ranges::copy_if(members, std::back_inserter(texts),
                             [](const Ref<Text>& text) { return text && text->object.IsActive(); });
    if (texts.empty()) return;
    if (size <= 0) size = texts.front()->style.size;
    trials_.resize(texts.size());
    float even = size;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        TextStyle asked = texts[i]->style;
        asked.size = size;
        trials_[i].Set(texts[i]->text, asked, texts[i]->object.LocalRect());
        if (!texts[i]->text.empty()) even = std::min(even, trials_[i].FontSize());
    }
    for (const Ref<Text>& text : texts) text->style.size = even;
}

} // namespace engine
