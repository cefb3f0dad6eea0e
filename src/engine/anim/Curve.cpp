/*
 * Reads curves and colour gradients at a given time. `upper_bound` finds the first key after that
 * time, so the key before it starts the segment and the segment's length is above 0. A curve
 * segment is a cubic Bezier in time as well as in value, so `ParameterAt` first turns the time
 * into a curve parameter.
 */
#include "engine/anim/Curve.h"

namespace engine {
namespace {

float Bezier(float a, float b, float c, float d, float t) {
    const float u = 1 - t;
    return u * u * u * a + 3 * u * u * t * b + 3 * u * t * t * c + t * t * t * d;
}

/// The curve parameter at which a segment with these handle weights has covered `fraction` of its time.
float ParameterAt(float fraction, float outWeight, float inWeight) {
    // At weights of a third the handles lie evenly in time, so parameter and fraction are the
    // same.
    if (outWeight == Keyframe{}.outWeight && inWeight == Keyframe{}.inWeight) return fraction;
    float low = 0, high = 1;
    // Halving 20 times narrows it to about a millionth. This needs time to rise with the
    // parameter, which weights of 0..1 ensure; with both at 0, a fraction of 0.15625 gives 0.25.
    for (int step = 0; step < 20; ++step) {
        const float middle = (low + high) / 2;
        (Bezier(0, outWeight, 1 - inWeight, 1, middle) < fraction ? low : high) = middle;
    }
    return low;
}

} // namespace

AnimationCurve AnimationCurve::Linear(std::initializer_list<Vec2> points) {
    AnimationCurve curve;
    for (const Vec2 point : points) {
        Keyframe key{point.x, point.y};
        if (!curve.keys.empty()) {
            // Both ends of a segment get its slope: (0, 0) to (0.5, 2) gives 4. Two points at one
            // time make a jump, as `Evaluate` does not use the segment between them.
            Keyframe& previous = curve.keys.back();
            previous.outTangent = key.inTangent = (key.value - previous.value) / (key.time - previous.time);
        }
        curve.keys.push_back(key);
    }
    return curve;
}

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
    if (next == keys.begin()) return next->value;
    const Keyframe& from = next[-1];
    if (next == keys.end()) return from.value;

    const float span = next->time - from.time;
    return Bezier(from.value, from.value + from.outTangent * from.outWeight * span,
                  next->value - next->inTangent * next->inWeight * span, next->value,
                  ParameterAt((time - from.time) / span, from.outWeight, next->inWeight));
}

Color ColorGradient::Evaluate(float time) const {
    if (stops.empty()) return kWhite;
    // Of stops at one time the last counts from there on, so two of them make a hard edge.
    const auto next = std::ranges::upper_bound(stops, time, {}, &Stop::time);
    if (next == stops.begin()) return next->color;
    const Stop& from = next[-1];
    return next == stops.end() ? from.color
                               : Lerp(from.color, next->color, InverseLerp(from.time, next->time, time));
}

} // namespace engine
