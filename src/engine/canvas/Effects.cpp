/*
 * Implements the effects that rework a graphic's triangles in the draw list. Each one calls
 * `paint`, which appends the graphic along with any effects nested inside it, and then works on
 * what was added. Gradient and Shadow change those vertices in place, while Shine cuts new
 * triangles out of them and lays these on top. Ruler gives Gradient and Shine a vertex's place
 * across the whole graphic.
 */
#include "engine/canvas/Graphics.h"

#include "engine/scene/Resources.h"

namespace engine {
namespace {

/// How far the band of a shine leans, in widths of the graphic for each of its heights.
constexpr float kShineSlant = 0.35f;

/// Paints, and returns the vertices that this added.
std::span<FlatVertex> Painted(DrawList& list, const std::function<void()>& paint) {
    // An index, since painting may move the vector's storage. For the same reason the returned
    // span holds only until the list grows again.
    const std::size_t first = list.vertices.size();
    paint();
    return std::span(list.vertices).subspan(first);
}

/// Tells how far along a direction a vertex lies: 0 at the first of a graphic's vertices and 1 at the last.
class Ruler {
public:
    Ruler(std::span<const FlatVertex> vertices, Vec3 direction) : direction_(direction) {
        for (const FlatVertex& vertex : vertices) {
            from_ = std::min(from_, glm::dot(vertex.position, direction));
            to_ = std::max(to_, glm::dot(vertex.position, direction));
        }
    }

    float operator()(const FlatVertex& vertex) const {
        // Dividing by the extent means that the direction need not have length 1. Without any
        // extent, or without vertices, the answer is 0.
        return to_ > from_ ? (glm::dot(vertex.position, direction_) - from_) / (to_ - from_) : 0;
    }

private:
    Vec3 direction_;
    float from_ = kInfinity, to_ = -kInfinity;
};

using Polygon = std::vector<FlatVertex>;

/// The part of a convex polygon where `inside` is not negative.
Polygon Cut(const Polygon& polygon, const std::function<float(const FlatVertex&)>& inside) {
    Polygon kept;
    // Walks the edges, the closing one included. It keeps each corner that is inside and adds a
    // point where an edge crosses the border.
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const FlatVertex &a = polygon[i], &b = polygon[(i + 1) % polygon.size()];
        const float depthA = inside(a), depthB = inside(b);
        if (depthA >= 0) kept.push_back(a);
        if ((depthA >= 0) == (depthB >= 0)) continue;
        // Depths of 3 and -1 give 0.75, three quarters of the way from `a` to `b`. The signs
        // differ here, so the divisor is not zero.
        const float t = depthA / (depthA - depthB);
        kept.push_back({Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Lerp(a.color, b.color, t)});
    }
    return kept;
}

void AddPolygon(DrawList& list, const TexturePtr& texture, const Polygon& polygon) {
    std::vector<std::uint32_t> triangles;
    // A fan around corner 0, which is enough for a convex shape: four corners give 0 1 2 and 0 2
    // 3. Fewer than three give nothing.
    for (std::uint32_t i = 2; i < polygon.size(); ++i) triangles.insert(triangles.end(), {0, i - 1, i});
    if (!triangles.empty()) list.Add(texture, polygon, triangles);
}

/// The triangles from this index on, each with its texture.
std::vector<std::pair<TexturePtr, Polygon>> TrianglesFrom(const DrawList& list, std::uint32_t firstIndex) {
    // Holds copies of the vertices, so the caller can add to the list while going through them. A
    // batch may have begun before `firstIndex`; its earlier triangles are skipped.
    std::vector<std::pair<TexturePtr, Polygon>> triangles;
    const auto corner = [&](std::uint32_t index) { return list.vertices[list.indices[index]]; };
    for (const DrawList::Batch& batch : list.batches)
        for (auto i = std::max(batch.firstIndex, firstIndex); i < batch.firstIndex + batch.indexCount; i += 3)
            triangles.push_back({batch.texture, {corner(i), corner(i + 1), corner(i + 2)}});
    return triangles;
}

} // namespace

void Gradient::Apply(DrawList& list, const std::function<void()>& paint) const {
    const auto vertices = Painted(list, paint);
    // Down is the direction when vertical, which puts `from` at the top.
    const Ruler along(vertices, horizontal ? object.Right() : -object.Up());
    for (FlatVertex& vertex : vertices) vertex.color = vertex.color * Lerp(from, to, along(vertex));
}

void Shadow::Apply(DrawList& list, const std::function<void()>& paint) const {
    // The zero in w leaves out the object's position, so the offset is only turned and scaled with
    // it.
    const Vec3 shift{object.WorldMatrix() * Vec4{offset, 0, 0}};
    for (FlatVertex& vertex : Painted(list, paint)) {
        vertex.position += shift;
        vertex.color = color.WithAlpha(color.a * vertex.color.a);
    }
    // The first painting has become the shadow; this second one lies over it because it comes
    // later in the list.
    paint();
}

void Shine::Play() {
    playedAt_ = time::Unscaled();
}

float Shine::Progress() const {
    if (seconds <= 0 || (!loops && !playedAt_)) return -1;
    const double elapsed = time::Unscaled() - playedAt_.value_or(0);
    // With 0.8 seconds and a pause of 1.5 a round lasts 2.3, so 2.7 seconds in the sweep is at
    // 0.5. During the pause, or after a single sweep, the result is 1 or more.
    return float(loops ? std::fmod(elapsed, seconds + std::max(pause, 0.f)) : elapsed) / seconds;
}

void Shine::Apply(DrawList& list, const std::function<void()>& paint) const {
    const auto firstIndex = std::uint32_t(list.indices.size());
    const auto vertices = Painted(list, paint);
    const float progress = Progress(), reach = width / 2;
    if (progress <= 0 || progress >= 1 || reach <= 0) return;

    const Ruler along(vertices, object.Right() - object.Up() * kShineSlant);
    // The band starts and ends wholly outside the graphic: a width of 0.25 moves its middle from
    // -0.125 to 1.125.
    const float middle = Lerp(-reach, 1 + reach, progress);
    // Set after `paint`, which chooses the graphic's own material.
    list.material = resources::Shared("Canvas/Shine", [] { return Material::Create("Silhouette"); });
    for (const auto& [texture, triangle] : TrianglesFrom(list, firstIndex)) {
        // Each half is cut separately, because the light peaks in the middle and vertex colours
        // can only blend evenly between corners.
        for (const float side : {-1.f, 1.f}) {
            const auto fromMiddle = [&](const FlatVertex& vertex) {
                // 0 at the middle, 1 at this side's edge and negative on the other side. With the
                // middle at 0.5 and a reach of 0.125, a vertex at 0.5625 gives 0.5 for side 1.
                return (along(vertex) - middle) * side / reach;
            };
            Polygon lit = Cut(Cut(triangle, fromMiddle),
                              [&](const FlatVertex& vertex) { return 1 - fromMiddle(vertex); });
            for (FlatVertex& vertex : lit)
                vertex.color =
                    kWhite.WithAlpha(vertex.color.a * brightness * Clamp01(1 - fromMiddle(vertex)));
            AddPolygon(list, texture, lit);
        }
    }
}

} // namespace engine
