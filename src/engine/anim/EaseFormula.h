#pragma once

#include "engine/anim/Ease.h"

namespace engine {

/// The bare equation behind `Evaluate`: it neither clamps `t` nor pins its ends. `inOutPeriod` is the length
/// of one swing of the in-out elastic.
float EaseFormula(Ease ease, float t, float overshoot, float inOutPeriod);

} // namespace engine
