/*
 * Computes the fly-in eases and their slopes. An ease is split into its family's in kind and a
 * side, the table maps the in kind to the engine's formula, and Progress evaluates it; linear and
 * spring bypass the table. Slope differentiates Progress numerically, and the two getters scale
 * the results to a start and an end.
 */
#include "ui/kit/flyin/Easing.h"

#include "engine/anim/EaseFormula.h"
#include "ui/kit/flyin/EaseFamily.h"

namespace quarn::flyin {
namespace {

constexpr float kElasticPeriod = 0.3f;

struct Equation {
    Ease in;
    engine::Ease formula;
    const char* name;
};

constexpr Equation kEquations[] = {
    {Ease::EaseInQuad, engine::Ease::InQuad, "Quad"},
    {Ease::EaseInCubic, engine::Ease::InCubic, "Cubic"},
    {Ease::EaseInQuart, engine::Ease::InQuart, "Quart"},
    {Ease::EaseInQuint, engine::Ease::InQuint, "Quint"},
    {Ease::EaseInSine, engine::Ease::InSine, "Sine"},
    {Ease::EaseInExpo, engine::Ease::InExpo, "Expo"},
    {Ease::EaseInCirc, engine::Ease::InCirc, "Circ"},
    {Ease::EaseInBounce, engine::Ease::InBounce, "Bounce"},
    {Ease::EaseInBack, engine::Ease::InBack, "Back"},
    {Ease::EaseInElastic, engine::Ease::InElastic, "Elastic"},
};

// `in` must be an in kind from the table: linear, spring and the out kinds are not found, and the
// end would be dereferenced.
const Equation& EquationOf(Ease in) {
    return *std::ranges::find(kEquations, in, &Equation::in);
}

// Gives 0 at 0 and 1 at 1 but runs past 1 on the way, to about 1.05 at 0.5. Above 1 the power
// would have a negative base and give no number, hence the clamp in Progress.
float Spring(float v) {
    return (std::sin(kPi * v * (0.2f + 2.5f * v * v * v)) * std::pow(1 - v, 2.2f) + v) * (1 + 1.2f * (1 - v));
}

float Progress(Ease ease, float t) {
    if (ease == Ease::Linear) return t;
    if (ease == Ease::Spring) return Spring(Clamp01(t));
    const auto [in, side] = FamilyOf(ease);
    if (in == Ease::EaseInElastic && (t == 0 || t == 1)) return t;
    // Adding the side relies on the engine listing each family as in, out and in-out, in that
    // order.
    return EaseFormula(engine::Ease(int(EquationOf(in).formula) + int(side)), t, kDefaultOvershoot,
                       kElasticPeriod);
}

float Slope(Ease ease, float t) {
    // The samples stay just inside 0..1, where the circle is defined and the elastic is not pinned.
    constexpr float kStep = 0.001f, kInset = 0.00001f;
    const float before = std::clamp(t - kStep, kInset, 1 - kStep),
                after = std::clamp(t + kStep, kStep, 1 - kInset);
    const float slope = (Progress(ease, after) - Progress(ease, before)) / (after - before);
    // EaseInOutQuad at 0.25 has a slope of 1 over the whole time, and so returns 0.5.
    return FamilyOf(ease).side == Side::InOut ? slope / 2 : slope;
}

} // namespace

std::string ToString(Ease ease) {
    if (!Exists(ease)) return std::to_string(int(ease));
    if (ease == Ease::Linear) return "Linear";
    if (ease == Ease::Spring) return "Spring";
    const auto [in, side] = FamilyOf(ease);
    return fmt::format("Ease{}{}", std::array{"In", "Out", "InOut"}[int(side)], EquationOf(in).name);
}

CalculationEasing::Function CalculationEasing::GetEasingFunction(Ease ease) {
    if (!Exists(ease)) return {};
    return [ease](float start, float end, float value) {
        return LerpUnclamped(start, end, Progress(ease, value));
    };
}

CalculationEasing::Function CalculationEasing::GetEasingFunctionDerivative(Ease ease) {
    if (!Exists(ease)) return {};
    return [ease](float start, float end, float value) { return (end - start) * Slope(ease, value); };
}

} // namespace quarn::flyin
