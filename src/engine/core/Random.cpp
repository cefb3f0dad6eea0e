/*
 * Mixes a 64-bit state into random floats, integers and points; each draw goes through Next, so
 * the order of calls decides the sequence.
 */
#include "engine/core/Random.h"

#include "engine/core/Static.h"

namespace engine {
namespace {

Static<RandomGenerator> gameStream;

} // namespace

// SplitMix64.
std::uint64_t RandomGenerator::Next() {
    std::uint64_t z = state_ += 0x9E3779B97F4A7C15;
    z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
    z = (z ^ z >> 27) * 0x94D049BB133111EB;
    return z ^ z >> 31;
}

float RandomGenerator::Value() {
    // Keeps the top 24 bits, which a float holds exactly, so the largest result is 1 - 2^-24 and
    // never rounds up to 1.
    return float(Next() >> 40) * 0x1p-24f;
}

int RandomGenerator::Range(int min, int max) {
    if (max <= min) return min;
    return int(min + std::int64_t(Next() % std::uint64_t(std::int64_t(max) - min)));
}

Vec2 RandomGenerator::InsideUnitCircle() {
    const float angle = Range(0.f, 2 * kPi);
    // The square root spreads the points evenly by area; a plain Value would crowd them at the
    // centre.
    return Vec2{std::cos(angle), std::sin(angle)} * std::sqrt(Value());
}

Vec3 RandomGenerator::OnUnitSphere() {
    const float y = Range(-1.f, 1.f);
    const float angle = Range(0.f, 2 * kPi);
    const float radius = std::sqrt(1 - y * y);
    return {radius * std::cos(angle), y, radius * std::sin(angle)};
}

Vec3 RandomGenerator::InsideUnitSphere() {
    const Vec3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

RandomGenerator& random::Generator() {
    return gameStream;
}

} // namespace engine
