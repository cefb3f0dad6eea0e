/*
 * Geometry, interpolation, angle and rotation helpers, written as functions without shared state.
 * Many rest on two of them: Repeat wraps angles and cycles, and Normalized turns vectors too short
 * to have a direction into zero, which callers can test for. Rotations follow one order of axes,
 * so Euler and ToEuler must change together.
 */
#include "engine/core/Math.h"

#include <glm/gtc/noise.hpp>

namespace engine {

// Rectangles that do not overlap give a max below min, which IsEmpty reports.
Rect Rect::Intersection(const Rect& other) const {
    return {glm::max(min, other.min), glm::min(max, other.max)};
}

void Bounds::Include(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

// An empty box changes nothing, since its min is +infinity and its max -infinity.
void Bounds::Include(const Bounds& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
}

// Moves the centre, then sums the absolute matrix columns times the half sizes, which gives the
// box around all eight corners without visiting them. A 2 by 4 rectangle turned by 90 degrees
// becomes 4 by 2.
Bounds Bounds::Transformed(const Mat4& matrix) const {
    // The infinities of an empty box would turn into not-a-number below.
    if (IsEmpty()) return {};
    const Vec3 center(matrix * Vec4(Center(), 1));
    const Vec3 half = Size() / 2.f;
    Vec3 extent{0};
    for (int axis = 0; axis < 3; ++axis) extent += glm::abs(Vec3(matrix[axis])) * half[axis];
    return {center - extent, center + extent};
}

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    // The curve is flat at both ends: t = 0.25 gives a weight of about 0.156.
    return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

float MoveTowards(float from, float to, float maxStep) {
    // Lands exactly on the target instead of overshooting: from 0 to 5 by 2 goes 2, 4, 5.
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    return glm::distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

float Repeat(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can lift a tiny negative value to length itself, which counts as 0. A zero length
    // also ends here, as not-a-number fails both comparisons.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float PingPong(float value, float length) {
    // With length 3, a value of 4 has turned back to 2.
    return length - std::abs(Repeat(value, length * 2) - length);
}

float DeltaAngle(float from, float to) {
    // From 350 to 10: -340 + 180 wraps to 200, which leaves a turn of 20.
    return Repeat(to - from + 180, 360) - 180;
}

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vec3{0};
}

float PerlinNoise(float x, float y) {
    return glm::perlin(Vec2{x, y}) * 0.5f + 0.5f;
}

int Saturate(double value) {
    using Limits = std::numeric_limits<int>;
    // Not-a-number is tested first because clamp would let it through, and converting it to int is
    // undefined.
    return std::isnan(value) ? 0 : int(std::clamp<double>(value, Limits::min(), Limits::max()));
}

Quat AngleAxis(float degrees, Vec3 axis) {
    return glm::angleAxis(Radians(degrees), Normalized(axis));
}

Quat Euler(Vec3 degrees) {
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // The horizontal length of the forward axis, which is the cosine of the pitch; near zero, yaw
    // can no longer be read from that axis.
    const float level = std::hypot(m[2].x, m[2].z);
    Vec3 angles{std::atan2(-m[2].y, level), 0, 0};
    if (level > 1e-4f) {
        angles.y = std::atan2(m[2].x, m[2].z);
        angles.z = std::atan2(m[0].y, m[1].y);
    } else { // straight up or down, where yaw and roll are the same turn
        // The whole turn is given to yaw, and roll stays 0.
        angles.y = std::atan2(-m[0].z, m[0].x);
    }
    // Rounding must not turn 0 into 359.99999.
    const auto wrap = [](float radians) {
        return std::abs(radians) < 1e-6f ? 0 : Repeat(Degrees(radians), 360);
    };
    return {wrap(angles.x), wrap(angles.y), wrap(angles.z)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3{0}) return {};
    Vec3 x = Normalized(glm::cross(up, z));
    // Forward runs along up, so another helper axis is needed; the 0.9 test avoids one that is
    // itself parallel to forward.
    if (x == Vec3{0}) x = Normalized(glm::cross(std::abs(z.z) < 0.9f ? kForward : kUp, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Scaling the columns of the rotation equals multiplying by a scale matrix on its right.
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
            Vec4(position, 1)};
}

} // namespace engine
