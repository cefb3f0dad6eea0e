/*
 * Builds collider shapes from convex solids and casts rays and spheres against them. SphereCastAll
 * sweeps the sphere against each collider near the path and sorts the hits; Raycast is the same
 * cast with radius 0, taking the first hit beyond the origin. Gravity is kept here for the bodies
 * to read as they step.
 */
#include "engine/physics/Sweep.h"

namespace engine {
namespace {

Static<Vec3> gravity{Vec3{0, -9.81f, 0}};

} // namespace

Shape::Shape(std::vector<ConvexShape> solids) {
    // A solid without points is dropped, so code that takes a solid's first point finds one.
    std::erase_if(solids, [](const ConvexShape& solid) { return solid.points.empty(); });
    for (const ConvexShape& solid : solids)
        for (const Vec3 point : solid.points)
            bounds_.Include(Bounds{point - solid.radius, point + solid.radius});
    solids_ = std::make_shared<const std::vector<ConvexShape>>(std::move(solids));
}

Shape Shape::Sphere(float radius, Vec3 center) {
    return Shape({ConvexShape{{center}, radius}});
}

Shape Shape::Box(Vec3 size, Vec3 center) {
    ConvexShape box;
    // The three bits of corner choose the side on x, y and z: 5 is binary 101, which gives size *
    // (0.5, -0.5, 0.5).
    for (int corner = 0; corner < 8; ++corner)
        box.points.push_back(center + size * (Vec3(corner & 1, corner >> 1 & 1, corner >> 2) - 0.5f));
    return Shape({box});
}

std::span<const ConvexShape> Shape::Solids() const {
    return solids_ ? *solids_ : std::span<const ConvexShape>{};
}

Collider::Collider(Shape solids, bool trigger) : shape(std::move(solids)), isTrigger(trigger) {
    object.MarkContents(Contents::Colliders);
}

Vec3 physics::Gravity() {
    return gravity;
}
void physics::SetGravity(Vec3 value) {
    gravity = value;
}

std::vector<RayHit> physics::SphereCastAll(const Ray& ray, float radius, float maxDistance,
                                           Triggers triggers) {
    std::vector<RayHit> hits;
    for (Collider* collider : CollidersNear(ray, maxDistance, radius)) {
        if (collider->isTrigger && triggers == Triggers::Ignore) continue;
        if (const auto hit = Sweep(ray, maxDistance, radius, *collider))
            hits.push_back({collider, hit->point, hit->normal, hit->travelled});
    }
    // Stable, so hits at equal distances keep the order in which CollidersNear gave them.
    std::ranges::stable_sort(hits, {}, &RayHit::distance);
    return hits;
}

std::optional<RayHit> physics::Raycast(const Ray& ray, float maxDistance, Triggers triggers) {
    for (const RayHit& hit : SphereCastAll(ray, 0, maxDistance, triggers))
        if (hit.distance > 0) return hit;
    return {};
}

} // namespace engine
