#pragma once

#include "engine/physics/Physics.h"

namespace engine::physics {

/// Surfaces this close count as touching.
inline constexpr float kSkin = 0.005f;

/// Where a moving sphere first touches a collider.
struct Approach {
    float travelled;
    /// Between the surfaces by then; negative when they overlap.
    float gap;
    /// On the collider, and away from it.
    Vec3 point, normal;
};

/// How a resting sphere and one solid under `matrix` lie against each other.
Approach Measure(Vec3 center, float radius, const ConvexShape& solid, const Mat4& matrix);
/// Nothing when the sphere gets through `length` without touching.
std::optional<Approach> Sweep(const Ray& path, float length, float radius, const Collider& collider);
/// The same, passing over the solids that the sphere already touches but is not heading into.
std::optional<Approach> SweepToBlock(const Ray& path, float length, float radius, const Collider& collider);

/// The enabled colliders that may lie on the sphere's way. Only they have their places worked out.
std::vector<Collider*> CollidersNear(const Ray& path, float length, float radius);

float LargestScale(const Mat4& matrix);

} // namespace engine::physics
