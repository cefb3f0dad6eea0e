/*
 * Works out the world box that each drawable fills and, for sprites, text and trails, the blended
 * triangles that show it from a viewpoint. Sprites and text share two helpers, so their painting
 * and their bounds follow one `facesCamera` rule. Trails gather points in the late update, and
 * their bounds and ribbon both read those.
 */
#include "engine/render/Renderers.h"

namespace engine {
namespace {

/// A trail takes no point nearer than this to its last.
constexpr float kShortestTrailStep = 0.02f;

Mat4 FlatMatrix(const Object& object, bool facesCamera, const Viewpoint& viewpoint) {
    return facesCamera ? Compose(object.Position(), viewpoint.rotation, object.WorldScale())
                       : object.WorldMatrix();
}

/// Holds a rectangle within `half` of the object's origin, whichever way it may be turned to face.
Bounds FlatBounds(const Object& object, bool facesCamera, Vec2 half) {
    if (!facesCamera) return Bounds{Vec3(-half, 0), Vec3(half, 0)}.Transformed(object.WorldMatrix());
    // Turned any way, a corner stays this far from the origin: a half size of 3 by 4 at scale 1
    // gives 5.
    const float radius = glm::length(half * Vec2(object.WorldScale()));
    return {object.Position() - radius, object.Position() + radius};
}

} // namespace

MeshRenderer::MeshRenderer(MeshPtr mesh, MaterialPtr material)
    : mesh(std::move(mesh)), material(std::move(material)) {}

Material& MeshRenderer::OwnMaterial() {
    // A null material needs its own test, since it would equal an empty or expired `ownMaterial_`
    // and then be dereferenced. Assigning another material later makes the next call clone that
    // one.
    if (!material || material != ownMaterial_.lock())
        ownMaterial_ = material = material ? material->Clone() : Material::Create("Lit");
    return *material;
}

Bounds MeshRenderer::WorldBounds() const {
    if (!mesh || mesh->vertices.empty()) return {};
    return (mesh->bounds.IsEmpty() ? mesh->CalculateBounds() : mesh->bounds)
        .Transformed(object.WorldMatrix());
}

Bounds SpriteRenderer::WorldBounds() const {
    return FlatBounds(object, facesCamera, glm::abs(size) / 2.f);
}

void SpriteRenderer::PaintFrom(const Viewpoint& viewpoint, DrawList& list) const {
    if (color.a <= 0) return;
    list.material = material;
    list.AddSprite(sprite, FlatMatrix(object, facesCamera, viewpoint), Rect::Around(Vec2{0}, size), color);
    list.material = nullptr;
}

const TextLayout& WorldText::Layout() const {
    layout_.Set(text, style, Rect::Around(Vec2{0}, box));
    return layout_;
}

Bounds WorldText::WorldBounds() const {
    // The whole text size goes on top of half the box, so text 4 wide with no box is held whether
    // it starts, centres or ends at the origin.
    return FlatBounds(object, facesCamera, Layout().Size() + box / 2.f);
}

void WorldText::PaintFrom(const Viewpoint& viewpoint, DrawList& list) const {
    // The floor of 0.1 keeps the divisor positive for text beside or behind the camera. With 800
    // pixels to a unit, scale 2 and depth 10, a unit of text covers 160 pixels.
    const float distance = viewpoint.perspective ? std::max(viewpoint.DepthOf(object.Position()), 0.1f) : 1;
    const float pixelsPerUnit = viewpoint.pixelsPerUnit * std::abs(object.WorldScale().y) / distance;
    list.material = material;
    Layout().Paint(list, FlatMatrix(object, facesCamera, viewpoint), color, pixelsPerUnit);
    list.material = nullptr;
}

void TrailRenderer::OnLateUpdate() {
    const double now = time::Now();
    // Old points go even while `emitting` is off, so a stopped trail still runs out.
    std::erase_if(points_, [&](const Point& point) { return now - point.time > seconds; });
    if (!emitting) return;
    const Vec3 position = object.Position();
    if (points_.empty() || glm::distance(points_.back().position, position) > kShortestTrailStep)
        points_.push_back({position, now});
}

Bounds TrailRenderer::WorldBounds() const {
    if (points_.size() < 2) return {};
    Bounds bounds;
    for (const Point& point : points_) bounds.Include(point.position);
    return {bounds.min - width, bounds.max + width};
}

void TrailRenderer::PaintFrom(const Viewpoint& viewpoint, DrawList& list) const {
    if (points_.size() < 2 || seconds <= 0) return;
    std::vector<FlatVertex> corners;
    std::vector<std::uint32_t> triangles;
    Vec3 side = viewpoint.rotation * kRight;
    for (std::uint32_t i = 0; i < points_.size(); ++i) {
        const Point& point = points_[i];
        const Vec3 heading = points_[std::min<std::size_t>(i + 1, points_.size() - 1)].position -
                             points_[i > 0 ? i - 1 : 0].position;
        const Vec3 across = Normalized(glm::cross(heading, point.position - viewpoint.position));
        // Keeping to one side stops the ribbon from twisting where the path doubles back, as at a bounce.
        if (across != Vec3{0}) side = glm::dot(across, side) < 0 ? -across : across;

        // Age, not distance, sets the place along the ribbon: with 0.3 seconds, a point 0.06 old
        // is at 0.2, where the default curve leaves 0.8 of the width.
        const float along = Clamp01(float(time::Now() - point.time) / seconds);
        const Vec3 offset = side * (width * widthAlong.Evaluate(along) / 2);
        const Color tint = color * colorAlong.Evaluate(along);
        corners.push_back({point.position - offset, {along, 0}, tint});
        corners.push_back({point.position + offset, {along, 1}, tint});
        if (const std::uint32_t at = 2 * i; i > 0)
            triangles.insert(triangles.end(), {at - 2, at - 1, at, at, at - 1, at + 1});
    }
    list.Add(nullptr, corners, triangles);
}

} // namespace engine
