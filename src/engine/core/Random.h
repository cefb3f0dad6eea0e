#pragma once

#include "engine/core/Math.h"

namespace engine {

/// A seeded stream of numbers that is the same on every platform.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 0) : state_(seed) {}

    /// In [0, 1).
    float Value();
    float Range(float min, float max) { return min + (max - min) * Value(); }
    /// From `min` up to but not including `max`; `min` when that leaves no choice.
    int Range(int min, int max);
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();

private:
    std::uint64_t Next();

    std::uint64_t state_;
};

/// The game's own stream, seeded at launch.
namespace random {

RandomGenerator& Generator();

inline float Value() {
    return Generator().Value();
}
inline float Range(float min, float max) {
    return Generator().Range(min, max);
}
inline int Range(int min, int max) {
    return Generator().Range(min, max);
}
inline Vec2 InsideUnitCircle() {
    return Generator().InsideUnitCircle();
}
inline Vec3 InsideUnitSphere() {
    return Generator().InsideUnitSphere();
}
inline Vec3 OnUnitSphere() {
    return Generator().OnUnitSphere();
}

} // namespace random
} // namespace engine
