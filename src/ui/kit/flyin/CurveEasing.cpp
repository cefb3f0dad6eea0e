/*
 * Turns each fly-in ease into the keyframes of a curve. Only a family's in shape is described, by
 * Bezier points, by hand-set keys or by sampling the equation. Turned makes the out shape from it,
 * and InOut joins half-size copies of both. GenerateAnimationCurve picks among the three by the
 * family's side.
 */
#include "ui/kit/flyin/EaseFamily.h"

namespace quarn::flyin {
namespace {

using Keyframes = std::vector<Keyframe>;

// A handle with no length has slope 0, and an upright one gets a very large slope instead of a
// division by zero.
float SlopeOf(Vec2 step) {
    constexpr float kUpright = 1e9f;
    return step.x != 0 ? step.y / step.x : step.y != 0 ? kUpright : 0;
}

/// Cubic segments from (0, 0) to (1, 1): two control points, then a start and two more for each further one.
Keyframes FromBezier(std::vector<Vec2> points) {
    points.insert(points.begin(), Vec2{0});
    points.emplace_back(1);
    Keyframes keys(1);
    for (std::size_t first = 0; first + 3 < points.size(); first += 3) {
        const Vec2 start = points[first], end = points[first + 3];
        const Vec2 out = points[first + 1] - start, in = end - points[first + 2];
        const auto weight = [width = end.x - start.x](Vec2 handle) {
            return width != 0 ? handle.x / width : 1;
        };
        // A key's two sides belong to different segments, so each pass completes the last key's
        // out side and then adds the next key. For quad, the final handle is (0.3334, 0.6667),
        // which gives a slope of about 2 and a weight of 0.3334.
        keys.back().outTangent = SlopeOf(out);
        keys.back().outWeight = weight(out);
        keys.push_back({.time = end.x, .value = end.y, .inTangent = SlopeOf(in), .inWeight = weight(in)});
    }
    return keys;
}

/// Keys on the equation itself. Each side has its own slope, so that a key may sit on a corner.
Keyframes FittedAt(Ease ease, const std::vector<float>& times) {
    // Slope samples 0.001 to either side, so the left slope spans t - 0.002 to t and the right one
    // t to t + 0.002. Neither crosses a corner at t.
    constexpr float kAside = 0.001f;
    const auto value = CalculationEasing::GetEasingFunction(ease);
    const auto slope = CalculationEasing::GetEasingFunctionDerivative(ease);
    Keyframes keys;
    for (const float t : times)
        keys.push_back({t, value(0, 1, t), slope(0, 1, t - kAside), slope(0, 1, t + kAside)});
    keys.front().value = 0;
    return keys;
}

Keyframes Fitted(Ease ease, int segments) {
    std::vector<float> times;
    for (int i = 0; i <= segments; ++i) times.push_back(float(i) / float(segments));
    return FittedAt(ease, times);
}

Keyframes InKeys(EaseFamily family) {
    switch (family.in) {
    case Ease::EaseInQuad: return FromBezier({{0.3333f, 0}, {0.6666f, 0.3333f}});
    case Ease::EaseInCubic: return FromBezier({{0.3333f, 0}, {0.6666f, 0}});
    case Ease::EaseInSine: return FromBezier({{0.3619f, 0}, {0.6739f, 0.4877f}});
    case Ease::EaseInCirc: return FromBezier({{0.5523f, 0}, {0.9999f, 0.4477f}});
    case Ease::EaseInBack:
        return FromBezier({{0.3333f, 0}, {0.6666f, family.side == Side::InOut ? -0.86497f : -0.567193f}});
    case Ease::EaseInQuart:
        return {{0, 0, 0, 0, 0, 0.35f},
                {0.4023629f, 0.0259169f, 0.2671903f, 0.2671903f, 0.2314838f, 0.3768896f},
                {1, 1, 4.165794f, 4.165794f, 0.2858976f, 0}};
    case Ease::EaseInQuint:
    case Ease::EaseInExpo: return Fitted(family.in, 5);
    case Ease::EaseInElastic:
    case Ease::Spring: return Fitted(family.in, 16);
    // The inner times are where the bounce touches 0 and turns sharply, so each corner gets a key.
    case Ease::EaseInBounce: return FittedAt(family.in, {0, 1 / 11.f, 3 / 11.f, 7 / 11.f, 1});
    default: return FromBezier({{0, 0}, {0, 0}});
    }
}

/// Half a turn about the middle, which makes an in curve an out curve.
Keyframes Turned(const Keyframes& keys) {
    // Read backwards, so that the times still rise. A half turn keeps the slopes but swaps a key's
    // sides: (0.4, 0.03) becomes (0.6, 0.97).
    Keyframes turned;
    for (auto key = keys.rbegin(); key != keys.rend(); ++key)
        turned.push_back(
            {1 - key->time, 1 - key->value, key->outTangent, key->inTangent, key->outWeight, key->inWeight});
    return turned;
}

// Time and value shrink alike, so the slopes hold, and so do the weights, being shares of a
// segment's width.
Keyframes Halved(Keyframes keys, float offset) {
    for (Keyframe& key : keys) {
        key.time = key.time / 2 + offset;
        key.value = key.value / 2 + offset;
    }
    return keys;
}

Keyframes InOut(const Keyframes& in) {
    Keyframes keys = Halved(in, 0);
    const Keyframes out = Halved(Turned(in), 0.5f);
    // Both halves have a key at the middle. The in half's key takes over the out side and the
    // other is dropped, so two halves of 2 keys give 3.
    keys.back().outTangent = out.front().outTangent;
    keys.back().outWeight = out.front().outWeight;
    keys.insert(keys.end(), out.begin() + 1, out.end());
    return keys;
}

} // namespace

AnimationCurve CurveEasing::GenerateAnimationCurve(Ease ease) {
    if (!Exists(ease)) {
        log::Warning("Can't find this curve. Returning linear.");
        ease = Ease::Linear;
    }
    const EaseFamily family = FamilyOf(ease);
    const Keyframes in = InKeys(family);
    AnimationCurve curve;
    curve.keys = family.side == Side::In ? in : family.side == Side::Out ? Turned(in) : InOut(in);
    return curve;
}

void AnimationCurves::SetUpCurves() {
    // Cleared first, so that a second call does not double the list; index n holds the ease
    // numbered n.
    curves.clear();
    for (int kind = 0; kind < kEaseCount; ++kind)
        curves.push_back({ToString(Ease(kind)), CurveEasing::GenerateAnimationCurve(Ease(kind))});
}

} // namespace quarn::flyin
