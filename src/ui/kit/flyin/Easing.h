#pragma once

#include "framework/Prelude.h"

/// The fly-in's own kinds of motion, whose numbers are stored in its authored data.
namespace quarn::flyin {

// clang-format off
enum class Ease {
    EaseInQuad, EaseOutQuad, EaseInOutQuad,
    EaseInCubic, EaseOutCubic, EaseInOutCubic,
    EaseInQuart, EaseOutQuart, EaseInOutQuart,
    EaseInQuint, EaseOutQuint, EaseInOutQuint,
    EaseInSine, EaseOutSine, EaseInOutSine,
    EaseInExpo, EaseOutExpo, EaseInOutExpo,
    EaseInCirc, EaseOutCirc, EaseInOutCirc,
    Linear, Spring,
    EaseInBounce, EaseOutBounce, EaseInOutBounce,
    EaseInBack, EaseOutBack, EaseInOutBack,
    EaseInElastic, EaseOutElastic, EaseInOutElastic,
};
// clang-format on
inline constexpr int kEaseCount = int(Ease::EaseInOutElastic) + 1;

std::string ToString(Ease ease);

namespace CalculationEasing {

/// `value` is the time, 0..1; only the spring clamps it.
using Function = std::function<float(float start, float end, float value)>;

/// These two are empty for a kind that does not exist.
Function GetEasingFunction(Ease ease);
/// The in-out kinds measure each half's slope against that half's own time.
Function GetEasingFunctionDerivative(Ease ease);

} // namespace CalculationEasing

namespace CurveEasing {
AnimationCurve GenerateAnimationCurve(Ease ease);
}

struct CurveInfo {
    std::string name;
    AnimationCurve curve;
};

/// An authoring aid: every kind as a curve, to start a custom one from.
class AnimationCurves final : public Component {
public:
    std::vector<CurveInfo> curves;

    void SetUpCurves();
};

} // namespace quarn::flyin
