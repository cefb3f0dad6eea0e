/*
 * Turns a time of 0..1 into eased progress. `Evaluate` answers the ends itself and passes the rest
 * to `EaseFormula`, which splits the ease into a family and a side. `EaseIn` holds one equation
 * for each family, and the out and in-out sides are mirrored from it.
 */
#include "engine/anim/Ease.h"

#include "engine/anim/EaseFormula.h"
#include "engine/core/Math.h"

namespace engine {
namespace {

/// In the order of `Ease`.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };
enum class Side { In, Out, InOut };

// Four arcs of one parabola. As 7.5625 is 2.75 squared, the first reaches 1 at 1 / 2.75, and the
// later ones start and end at 1 with dips to 0.75, 0.9375 and 0.984375.
float BounceOut(float t) {
    const auto arc = [t](float middle, float floor) { return 7.5625f * (t - middle) * (t - middle) + floor; };
    if (t < 1 / 2.75f) return arc(0, 0);
    if (t < 2 / 2.75f) return arc(1.5f / 2.75f, 0.75f);
    if (t < 2.5f / 2.75f) return arc(2.25f / 2.75f, 0.9375f);
    return arc(2.625f / 2.75f, 0.984375f);
}

float EaseIn(Family family, float t, float overshoot, float period) {
    switch (family) {
    case Family::Sine: return 1 - std::cos(t * kPi / 2);
    case Family::Quad: return t * t;
    case Family::Cubic: return t * t * t;
    case Family::Quart: return t * t * t * t;
    case Family::Quint: return t * t * t * t * t;
    case Family::Expo: return std::exp2(10 * (t - 1));
    case Family::Circ: return 1 - std::sqrt(1 - t * t);
    case Family::Elastic: return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / period);
    case Family::Back: return t * t * ((overshoot + 1) * t - overshoot);
    case Family::Bounce: return 1 - BounceOut(1 - t);
    }
    return t;
}

} // namespace

float Evaluate(Ease ease, float t, float overshoot) {
    // The ends are pinned because some equations miss them: the expo gives 1/1024 at 0.
    return t <= 0 || t >= 1 ? Clamp01(t) : EaseFormula(ease, t, overshoot, 0.45f);
}

float EaseFormula(Ease ease, float t, float overshoot, float inOutPeriod) {
    if (ease == Ease::Linear) return t;
    // Relies on the order of `Ease`: `OutCubic` has index 7, so family 2, `Cubic`, and side 1,
    // `Out`.
    const int index = int(ease) - int(Ease::InSine);
    const auto family = Family(index / 3);
    switch (Side(index % 3)) {
    case Side::In: return EaseIn(family, t, overshoot, 0.3f);
    case Side::Out: return 1 - EaseIn(family, 1 - t, overshoot, 0.3f);
    case Side::InOut: break;
    }
    // `InOutQuad` at 0.75: 2 * 0.25 is 0.5, squared and halved that is 0.125, and the second half
    // turns it into 0.875.
    const float half = EaseIn(family, 2 * std::min(t, 1 - t), overshoot * 1.525f, inOutPeriod) / 2;
    return t < 0.5f ? half : 1 - half;
}

} // namespace engine
