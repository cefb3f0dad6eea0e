/*
 * Finds where a moving sphere first touches convex solids, by walking along its path with distance
 * queries to Bullet's GJK solver. Sweep and SweepToBlock both run First, which sweeps the solids
 * of one collider and keeps the earliest contact; they differ only in the filter that accepts a
 * contact. Measure takes the same gap measurement for a sphere at rest. CollidersNear is the
 * coarse pass over the scene, which yields the colliders worth sweeping. Nothing is remembered
 * between calls.
 */
#include "engine/physics/Sweep.h"

#include "engine/scene/Scenes.h"

#include <BulletCollision/CollisionShapes/btConvexInternalShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace engine::physics {
namespace {

/// A sphere that meets a surface at a flatter angle than this slides past it.
constexpr float kGrazing = 0.02f;

btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}
Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

/// A hull under any transform, as seen from `viewpoint`, which keeps precision far from the origin.
class PlacedHull final : public btConvexInternalShape {
public:
    PlacedHull(const ConvexShape& solid, const Mat4& matrix, Vec3 viewpoint)
        : points_(solid.points), axes_(matrix), offset_(Vec3(matrix[3]) - viewpoint) {
        m_shapeType = CUSTOM_CONVEX_SHAPE_TYPE;
    }

    btVector3 localGetSupportingVertexWithoutMargin(const btVector3& direction) const override {
        // A vector times a matrix multiplies by the transpose, so dot products with local points
        // equal those of `direction` with the transformed points. Only the winner has to be
        // transformed.
        const Vec3 local = FromBullet(direction) * axes_;
        // There must be at least one point, as `max` has no answer for an empty range.
        return ToBullet(axes_ * std::ranges::max(points_, {}, [&](Vec3 p) { return glm::dot(p, local); }) +
                        offset_);
    }
    void batchedUnitVectorGetSupportingVertexWithoutMargin(const btVector3* directions, btVector3* vertices,
                                                           int count) const override {
        for (int i = 0; i < count; ++i) vertices[i] = localGetSupportingVertexWithoutMargin(directions[i]);
    }
    void calculateLocalInertia(btScalar, btVector3& inertia) const override { inertia.setZero(); }
    const char* getName() const override { return "PlacedHull"; }

private:
    // Borrowed from the solid, so the hull must not outlive it.
    std::span<const Vec3> points_;
    glm::mat3 axes_;
    Vec3 offset_;
};

// The sphere shrinks to a point at the origin, because the hull is placed relative to `center`.
// Both radii are subtracted afterwards. With the centre at height 3 above a flat top at 1,
// rounding 0.1 and radius 0.5, `nearest` is 2 down, the gap 1.4 and the contact point at height
// 1.1.
Approach MeasureGap(Vec3 center, float radius, const ConvexShape& solid, const Mat4& matrix) {
    const PlacedHull hull(solid, matrix, center);
    const btSphereShape dot(0);
    const btTransform& identity = btTransform::getIdentity();
    const float rounding = solid.radius * LargestScale(matrix);

    btGjkEpaSolver2::sResults result;
    const bool outside = btGjkEpaSolver2::Distance(&hull, identity, &dot, identity, {0, 1, 0}, result);
    // Without a separation the distance counts as zero, so the gap is minus both radii however
    // deep the centre lies.
    const Vec3 nearest = outside ? FromBullet(result.witnesses[0]) : Vec3{0};
    const float distance = glm::length(nearest);
    // From inside, the way out is up.
    const Vec3 normal = distance > 1e-6f ? -nearest / distance : kUp;
    return {0, distance - rounding - radius, center + nearest + normal * rounding, normal};
}

/// The gap to a convex solid shrinks ever more slowly along a line, so stepping by the gap over the closing
/// speed never overshoots.
std::optional<Approach> SweepSolid(const Ray& path, float length, float radius, const ConvexShape& solid,
                                   const Mat4& matrix) {
    float travelled = 0;
    for (int step = 0; step < 32; ++step) {
        Approach approach = MeasureGap(path.At(travelled), radius, solid, matrix);
        approach.travelled = travelled;
        // A sphere that starts in contact returns here with `travelled` at 0.
        if (approach.gap <= kSkin) return approach;
        const float closing = -glm::dot(path.direction, approach.normal);
        // Moving along or away from a convex solid can never bring a first touch later. Leaving
        // here also keeps the division below from blowing up.
        if (closing <= 1e-5f) break;
        // Aiming a quarter skin short of contact lets the walk end within kSkin instead of
        // creeping towards zero. A gap of 1.00125 closing at 0.5 gives a step of 2.
        travelled += (approach.gap - kSkin / 4) / closing;
        if (travelled > length) break;
    }
    return {};
}

template <class Filter>
std::optional<Approach> First(const Ray& path, float length, float radius, const Collider& collider,
                              Filter counts) {
    std::optional<Approach> first;
    for (const ConvexShape& solid : collider.shape.Solids()) {
        const auto next = SweepSolid(path, length, radius, solid, collider.object.WorldMatrix());
        // The filter sees only a solid's first contact; if it refuses that, the solid drops out
        // altogether.
        if (!next || !counts(*next)) continue;
        // Solids touched at the same distance are told apart by gap, so at the start an overlap of
        // -0.1 beats a gap of 0.002.
        if (!first || std::tie(next->travelled, next->gap) < std::tie(first->travelled, first->gap))
            first = next;
    }
    return first;
}

} // namespace

Approach Measure(Vec3 center, float radius, const ConvexShape& solid, const Mat4& matrix) {
    return MeasureGap(center, radius, solid, matrix);
}

float LargestScale(const Mat4& matrix) {
    // The first three columns are the transformed axes, so their lengths are the scales. The
    // fourth is the translation and stays out.
    return std::max({glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2])});
}

std::optional<Approach> Sweep(const Ray& path, float length, float radius, const Collider& collider) {
    return First(path, length, radius, collider, [](const Approach&) { return true; });
}

std::optional<Approach> SweepToBlock(const Ray& path, float length, float radius, const Collider& collider) {
    return First(path, length, radius, collider, [&](const Approach& approach) {
        return -glm::dot(path.direction, approach.normal) > kGrazing;
    });
}

std::vector<Collider*> CollidersNear(const Ray& path, float length, float radius) {
    const auto isNear = [&](Vec3 center, float extent) {
        // Clamping keeps the nearest point on the stretch travelled, so what lies behind the start
        // is measured from the start itself.
        const float along = std::clamp(glm::dot(center - path.origin, path.direction), 0.f, length);
        return glm::distance(center, path.At(along)) <= extent + radius + kSkin;
    };
    std::vector<Collider*> near;
    for (Object* root : scenes::Roots()) {
        root->Visit([&](Object& object) {
            if (!object.MayContain(Contents::Colliders) || !object.IsActive()) return false;
            // An object whose `reach` is not positive skips the distance test and is looked at
            // anyway.
            if (object.reach > 0 && !isNear(object.Position(), object.reach)) return false;
            for (const auto& component : object.Components()) {
                // The exact type is compared, so classes derived from Collider are passed over.
                if (typeid(*component) != typeid(Collider) || !component->IsActiveAndEnabled()) continue;
                auto& collider = static_cast<Collider&>(*component);
                const Bounds bounds = collider.WorldBounds();
                // Half the diagonal is the radius of a ball around the box: a size of 2, 2, 1
                // gives 1.5. It may let in too much, but misses nothing inside the box.
                if (!bounds.IsEmpty() && isNear(bounds.Center(), glm::length(bounds.Size()) / 2))
                    near.push_back(&collider);
            }
            return true;
        });
    }
    return near;
}

} // namespace engine::physics
