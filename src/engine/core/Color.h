#pragma once

#include "engine/core/Math.h"

namespace engine {

/// Red, green, blue and straight alpha, each 0..1. White by default, the neutral tint.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        return {float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255, alpha};
    }
    /// Hue, saturation and value; results outside 0..1 are kept.
    static Color FromHsv(Vec3 hsv);
    Vec3 ToHsv() const;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Mixed with white or black by `amount`, keeping alpha.
    Color Lighter(float amount) const;
    Color Darker(float amount) const;

    bool operator==(const Color&) const = default;
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

inline Color Lerp(Color from, Color to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

} // namespace engine
