/*
 * Moves bodies up or down one physics step at a time and tells both sides when a touch begins or
 * ends. Step updates the velocity, cuts the path short at the nearest solid and collects what the
 * body touches; Report compares that with touching_, the list from the step before, and announces
 * the differences. TurnUntilTouch limits the turn of another object against a body, and leaves the
 * triggers carried through it in swept_ for the next Step.
 */
#include "engine/physics/Sweep.h"

#include "engine/scene/Lifecycle.h"

namespace engine {
namespace {

Static<std::vector<Ref<RigidBody>>> enabledBodies;

/// The longest step of a turn, as a share of the body's radius where the body lies.
constexpr float kTurnStep = 0.25f;

/// The other side hears first, since the body may well answer by deactivating it.
void Announce(Collider& own, Collider& other, Vec3 point, Vec3 normal, bool entered) {
    if (other.isTrigger || own.isTrigger) {
        Lifecycle::NotifyTrigger(other.object, own, entered);
        Lifecycle::NotifyTrigger(own.object, other, entered);
    } else {
        Lifecycle::NotifyContact(other.object, {own, point, -normal}, entered);
        Lifecycle::NotifyContact(own.object, {other, point, normal}, entered);
    }
}

} // namespace

void RigidBody::SetKinematic(bool kinematic) {
    kinematic_ = kinematic;
    if (kinematic) velocity = Vec3{0};
}

void RigidBody::OnEnable() {
    enabledBodies->push_back(this);
}

void RigidBody::OnDisable() {
    std::erase(*enabledBodies, Ref(this));
    touching_.clear();
    swept_.clear();
}

void RigidBody::StepAll() {
    // Goes over a copy, since callbacks may enable or disable bodies and so change the list.
    for (const Ref<RigidBody> body : std::vector(*enabledBodies))
        if (body->IsActiveAndEnabled()) Guarded(body, [&] { body->Step(); });
}

void RigidBody::Step() {
    const float dt = time::FixedDelta();
    const Vec3 acceleration =
        std::exchange(acceleration_, Vec3{0}) + (useGravity ? physics::Gravity() : Vec3{0});
    // The drag factor stops at 0, since strong drag would otherwise reverse the motion: 90 at a
    // step of 1/60 would give -0.5.
    if (!kinematic_) velocity = (velocity + acceleration * dt) * std::max(0.f, 1 - drag * dt);
    const Vec3 direction = velocity.y > 0 ? kUp : -kUp;
    float length = kinematic_ ? 0 : std::abs(velocity.y) * dt;

    Collider* own = object.TryGet<Collider>();
    if (!own || !own->IsEnabled() || own->shape.Solids().empty()) return object.Translate(direction * length);
    const ConvexShape& sphere = own->shape.Solids().front();
    const float radius = sphere.radius * physics::LargestScale(object.WorldMatrix());
    // Taken before the move, so points along it can still be worked out after Translate.
    const Ray path{object.ToWorld(sphere.points.front()), direction};
    auto near = physics::CollidersNear(path, length, radius);
    std::erase_if(near, [this](const Collider* collider) { return collider->object.IsUnder(object); });

    Collider* obstacle = nullptr;
    for (Collider* collider : near) {
        if (collider->isTrigger || own->isTrigger || kinematic_) continue;
        const auto block = physics::SweepToBlock(path, length, radius, *collider);
        // The first block found counts even at the full length, so a body that ends exactly
        // against a solid is stopped by it; after that only a nearer one takes over.
        if (block && (!obstacle || block->travelled < length)) {
            length = block->travelled;
            obstacle = collider;
        }
    }
    if (length > 0) object.Translate(direction * length);
    // With the default gravity a resting body gains about 0.16 of speed each step, which the block
    // clears again. The limit is twice that, about 0.33, so only a body that was already moving
    // passes it. Dropping its old touch makes Report announce the obstacle anew, with no end
    // announced first.
    if (obstacle) {
        // Landing on something that the body never quite left is a new contact; resting on it is not.
        if (std::abs(velocity.y) > 2 * std::abs(acceleration.y) * dt)
            std::erase_if(touching_, [&](const Touch& touch) { return touch.collider == obstacle; });
        velocity.y = 0;
    }

    // A trigger counts anywhere along the way, and anywhere that a turn took it past, a solid where the body
    // has come to be.
    std::vector<Touch> touches;
    for (Collider* collider : near) {
        // Triggers are swept over the whole way moved, a solid with length 0 at the end point.
        // Adding this offset to the distance sorts the solid after the triggers passed on the way.
        const float from = collider->isTrigger ? 0 : length;
        if (const auto touch = physics::Sweep({path.At(from), direction}, length - from, radius, *collider))
            touches.push_back({collider, touch->point, touch->normal, from + touch->travelled, touch->gap});
    }
    // Emptying swept_ makes a carried trigger count for one step; if the next step does not meet
    // it, its touch ends there.
    for (Touch& passed : std::exchange(swept_, {}))
        if (passed.collider && std::ranges::find(touches, passed.collider, &Touch::collider) == touches.end())
            touches.push_back(passed);
    Report(*own, std::move(touches));
}

// Rather than turn every solid, this turns the body the other way round the pivot and measures it
// against the solids where they stand.
float RigidBody::TurnUntilTouch(const Object& turning, float degrees) const {
    const Collider* own = object.TryGet<Collider>();
    if (degrees == 0 || !own || !own->IsActiveAndEnabled() || own->shape.Solids().empty()) return degrees;
    const ConvexShape& sphere = own->shape.Solids().front();
    const float radius = sphere.radius * physics::LargestScale(object.WorldMatrix());
    const Vec3 pivot = turning.Position(), arm = object.ToWorld(sphere.points.front()) - pivot;
    // Taking the object's own turn out of its world rotation leaves its parent's, whose y axis is
    // the one to turn about.
    const Quat parent = turning.Rotation() * glm::inverse(turning.LocalRotation());
    const Vec3 axis = parent * kUp;
    const float height = glm::dot(arm, axis), lane = glm::length(arm - axis * height);

    // Only what comes within reach of the circle that the body runs round the axis, seen from the turning
    // object.
    const auto meetsCircle = [&](Vec3 center, float extent) {
        const Vec3 offset = center - pivot;
        const float up = glm::dot(offset, axis), out = glm::length(offset - axis * up);
        return std::abs(up - height) <= extent + radius && std::abs(out - lane) <= extent + radius;
    };
    nearby_.clear();
    const_cast<Object&>(turning).Visit([&](Object& each) {
        if (!each.MayContain(Contents::Colliders) || !each.IsActive() || &each == &object) return false;
        if (each.reach > 0 && !meetsCircle(each.Position(), each.reach)) return false;
        for (const auto& component : each.Components()) {
            if (typeid(*component) != typeid(Collider) || !component->IsActiveAndEnabled()) continue;
            auto& collider = static_cast<Collider&>(*component);
            if (collider.isTrigger && own->isTrigger) continue;
            const Bounds bounds = collider.WorldBounds();
            // What the body already touches is left out, or a solid resting against it could not
            // turn at all.
            const bool felt = std::ranges::any_of(
                touching_, [&](const Touch& touch) { return touch.collider.Get() == &collider; });
            if (felt || bounds.IsEmpty() || !meetsCircle(bounds.Center(), glm::length(bounds.Size()) / 2))
                continue;
            const Mat4& matrix = collider.object.WorldMatrix();
            const float scale = physics::LargestScale(matrix);
            for (const ConvexShape& solid : collider.shape.Solids()) {
                Bounds local;
                for (const Vec3 point : solid.points) local.Include(Bounds{point, point});
                const Vec3 center = Vec3(matrix * Vec4(local.Center(), 1));
                // Half the diagonal reaches every point from the centre, and the largest scale
                // keeps the sphere big enough when the scaling is uneven.
                const float extent = (glm::length(local.Size()) / 2 + solid.radius) * scale;
                if (meetsCircle(center, extent))
                    nearby_.push_back(
                        {&solid, &matrix, center, extent, collider.isTrigger ? &collider : nullptr});
            }
        }
        return true;
    });
    if (nearby_.empty()) return degrees;

    // Steps short enough that nothing thinner than the body can slip between two of them.
    const float stepDegrees = Degrees(kTurnStep * radius / std::max(lane, radius));
    // A step carries the body at most a quarter of its radius along the circle. With radius 0.5
    // and lane 2 that is 0.0625 radians, or 3.58 degrees, so a turn of 30 degrees takes 9 steps.
    // Near the axis the radius stands in for lane, which may be 0 there.
    const int steps = int(std::ceil(std::abs(degrees) / stepDegrees));
    for (int step = 1; step <= steps; ++step) {
        const float angle = degrees * float(step) / float(steps);
        const Quat spin = parent * Euler(0, angle, 0) * glm::inverse(parent);
        const Vec3 center = pivot + glm::inverse(spin) * arm;
        for (const Nearby& near : nearby_) {
            if (glm::distance(center, near.center) > near.extent + radius + physics::kSkin) continue;
            const physics::Approach approach = physics::Measure(center, radius, *near.solid, *near.matrix);
            if (approach.gap > physics::kSkin) continue;
            // Returns the angle that touches, not the last free one, so that the next Step can
            // find the contact.
            if (!near.trigger) return angle;
            if (std::ranges::find(swept_, near.trigger, &Touch::collider) == swept_.end())
                swept_.push_back({near.trigger, approach.point, approach.normal, 0, approach.gap});
        }
    }
    return degrees;
}

void RigidBody::Report(Collider& own, std::vector<Touch> touches) {
    std::ranges::stable_sort(touches, {}, [](const Touch& touch) {
        return std::pair{touch.travelled, touch.gap};
    });
    // The list is replaced before anyone is told, since a callback may disable the body and clear
    // it; the loops below use local lists.
    const std::vector<Touch> before = std::exchange(touching_, touches);
    const auto holds = [](const std::vector<Touch>& list, const Touch& touch) {
        return std::ranges::find(list, touch.collider, &Touch::collider) != list.end();
    };

    // Ends are announced before beginnings. If the body touched A and B and now touches B and C, A
    // hears an end, B nothing and C a beginning. A collider destroyed meanwhile gets no end.
    for (const Touch& touch : before)
        if (touch.collider && !holds(touches, touch))
            Announce(own, *touch.collider, touch.point, touch.normal, false);
    // An earlier contact of this step may have switched a later one's collider off.
    for (const Touch& touch : touches)
        if (touch.collider->IsActiveAndEnabled() && !holds(before, touch))
            Announce(own, *touch.collider, touch.point, touch.normal, true);
}

} // namespace engine
