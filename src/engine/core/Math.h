#pragma once

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

// Space is left-handed: x right, y up, z away from the camera. Angles are in degrees.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Int2 = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();
inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};

/// An axis-aligned rectangle.
struct Rect {
    Vec2 min, max;

    static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }
    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    Rect Intersection(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box; empty until it takes in a point.
struct Bounds {
    Vec3 min{kInfinity}, max{-kInfinity};

    bool IsEmpty() const { return max.x < min.x; }
    Vec3 Size() const { return max - min; }
    Vec3 Center() const { return (min + max) / 2.f; }
    void Include(Vec3 point);
    void Include(const Bounds& other);
    Bounds Transformed(const Mat4& matrix) const;
};

/// A half-line; `direction` has length 1.
struct Ray {
    Vec3 origin, direction;

    Vec3 At(float distance) const { return origin + direction * distance; }
};

constexpr float Radians(float degrees) {
    return degrees * (kPi / 180);
}
constexpr float Degrees(float radians) {
    return radians * (180 / kPi);
}
constexpr float Clamp01(float value) {
    return value > 0 ? std::min(value, 1.f) : 0;
}

template <class T>
T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}
inline float Lerp(float from, float to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
inline Vec3 Lerp(Vec3 from, Vec3 to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// How far `value` lies between the two, held to 0..1.
float InverseLerp(float from, float to, float value);
float SmoothStep(float from, float to, float t);
float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
/// Wraps into [0, length).
float Repeat(float value, float length);
float PingPong(float value, float length);
/// The shortest turn from one angle to the other, in [-180, 180).
float DeltaAngle(float from, float to);
/// The unit vector, or zero for a vector too short to have a direction.
Vec3 Normalized(Vec3 vector);
/// Smooth noise in about 0..1.
float PerlinNoise(float x, float y);

/// Holds a wide number to the range of `int`, dropping its fraction. Not-a-number gives 0.
int Saturate(double value);
/// Halves go to the even neighbour.
inline int RoundToInt(double value) {
    return Saturate(std::nearbyint(value));
}
inline int SaturatingAdd(int a, int b) {
    return Saturate(double(a) + b);
}
inline int SaturatingMultiply(int a, int b) {
    return Saturate(double(a) * b);
}

/// A rotation about z, then x, then y.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) {
    return Euler(Vec3{x, y, z});
}
/// The angles of a rotation, each in [0, 360).
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
/// Scales, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation = {}, Vec3 scale = Vec3{1});

} // namespace engine
