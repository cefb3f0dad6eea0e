/*
 * Blends one track between two points, by an ease that may overshoot or by the authored curve held
 * to 0..1.
 */
#include "ui/kit/flyin/Reward.h"

namespace quarn::flyin {

Vec3 Curve::Between(Vec3 start, Vec3 end, float t) const {
    if (reversed) std::swap(start, end);
    // An index past the last ease gives an empty function, and so falls back to `curve`.
    const auto ease =
        curveTypeIndex > 0 ? CalculationEasing::GetEasingFunction(Ease(curveTypeIndex - 1)) : nullptr;
    return LerpUnclamped(start, end, ease ? ease(0, 1, t) : Clamp01(curve.Evaluate(t)));
}

} // namespace quarn::flyin
