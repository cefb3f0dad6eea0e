#pragma once

#include "engine/core/Color.h"

#include <vector>

namespace engine {

/// A key of a curve. Tangents are slopes; weights are how far along the segment their handles reach.
struct Keyframe {
    float time = 0, value = 0;
    float inTangent = 0, outTangent = 0;
    float inWeight = 1.f / 3, outWeight = 1.f / 3;
};

/// A value over time, through keys in rising time: `{{0, 0}, {0.3f, 1.2f}, {1, 1}}` eases from key to key.
/// It holds its end values outside the keys, and is 0 without any.
struct AnimationCurve {
    std::vector<Keyframe> keys;

    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> list) : keys(list) {}
    /// Straight lines through (time, value) points.
    static AnimationCurve Linear(std::initializer_list<Vec2> points = {{0, 0}, {1, 1}});

    float Evaluate(float time) const;
};

/// A colour over 0..1, through stops in rising time; white without any.
struct ColorGradient {
    struct Stop {
        float time;
        Color color;
    };
    std::vector<Stop> stops;

    ColorGradient() = default;
    ColorGradient(std::initializer_list<Stop> list) : stops(list) {}

    Color Evaluate(float time) const;
};

} // namespace engine
