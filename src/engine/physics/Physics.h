#pragma once

#include "engine/scene/Object.h"

namespace engine {

/// A convex solid in an object's own space: the hull of `points`, grown by `radius`.
struct ConvexShape {
    std::vector<Vec3> points;
    float radius = 0;
};

/// The solids of one collider. Cheap to copy and to share between objects.
class Shape {
public:
    Shape() = default;
    explicit Shape(std::vector<ConvexShape> solids);
    static Shape Sphere(float radius, Vec3 center = Vec3{0});
    static Shape Box(Vec3 size, Vec3 center = Vec3{0});

    std::span<const ConvexShape> Solids() const;
    const Bounds& LocalBounds() const { return bounds_; }

private:
    std::shared_ptr<const std::vector<ConvexShape>> solids_;
    Bounds bounds_;
};

/// Makes its object solid, or a trigger that is only noticed. It follows the object's transform.
class Collider final : public Component {
public:
    Shape shape;
    bool isTrigger = false;

    explicit Collider(Shape shape = {}, bool isTrigger = false);
    Bounds WorldBounds() const { return shape.LocalBounds().Transformed(object.WorldMatrix()); }
};

/// A touch between a body and a solid collider, as one of the two sees it.
struct Contact {
    /// The other side.
    Collider& collider;
    Vec3 point;
    /// Points away from the other side.
    Vec3 normal;
};

/// Moves its object along y under gravity, and stops it at solid colliders. The object's own collider must
/// be a sphere. The components of both objects hear of every contact and trigger, nearest first.
class RigidBody final : public Component {
public:
    /// Only y moves the body.
    Vec3 velocity{0};
    float drag = 0;
    bool useGravity = true;

    /// A kinematic body stays where it is put, and still reports what touches it.
    bool IsKinematic() const { return kinematic_; }
    void SetKinematic(bool kinematic);
    /// Acts during the next step only.
    void AddAcceleration(Vec3 acceleration) { acceleration_ += acceleration; }

    /// The runtime's step.
    static void StepAll();

    /// How far `turning` may turn about its parent's y axis, up to `degrees` either way, before one of its
    /// solid colliders meets this body where none meets it now. A turn cut short there meets the body as a
    /// slower one, spread over many steps, would: nothing solid passes through it unfelt. Triggers never
    /// stop a turn, since nothing stops at them, but those that it carries through the body are met at the
    /// next step, as a slower turn would meet them.
    float TurnUntilTouch(const Object& turning, float degrees) const;

private:
    struct Touch {
        Ref<Collider> collider;
        Vec3 point, normal;
        /// The order in which the body met it.
        float travelled, gap;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Step();
    void Report(Collider& own, std::vector<Touch> touches);

    /// A solid that a turn may bring to the body, with a sphere round it in the world.
    struct Nearby {
        const ConvexShape* solid;
        const Mat4* matrix;
        Vec3 center;
        float extent;
        /// Its collider, when that is a trigger.
        Collider* trigger;
    };

    std::vector<Touch> touching_;
    /// The triggers that turns have carried through the body since its last step.
    mutable std::vector<Touch> swept_;
    /// Kept between turns, so that a turn allocates nothing.
    mutable std::vector<Nearby> nearby_;
    Vec3 acceleration_{0};
    bool kinematic_ = false;
};

struct RayHit {
    Ref<Collider> collider;
    Vec3 point, normal;
    float distance;
};

namespace physics {

Vec3 Gravity();
void SetGravity(Vec3 gravity);

enum class Triggers { Ignore, Hit };

/// The nearest collider along a ray. One that holds the ray's origin is not hit.
std::optional<RayHit> Raycast(const Ray& ray, float maxDistance = 1e4f, Triggers triggers = Triggers::Ignore);
/// Every collider that a sphere meets on its way along a ray, nearest first; one that it touches from the
/// start has distance 0.
std::vector<RayHit> SphereCastAll(const Ray& ray, float radius, float maxDistance,
                                  Triggers triggers = Triggers::Ignore);

} // namespace physics
} // namespace engine
