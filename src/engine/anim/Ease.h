#pragma once

namespace engine {

/// How a motion spends its time. The eased families come as in, out and in-out.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

inline constexpr float kDefaultOvershoot = 1.70158f;

/// The progress at time `t` of 0..1. `overshoot` shapes the back eases.
float Evaluate(Ease ease, float t, float overshoot = kDefaultOvershoot);

} // namespace engine
