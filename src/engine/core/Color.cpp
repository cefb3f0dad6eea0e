/*
 * Converts colours to and from hue, saturation and value, with hue as a fraction of a full turn,
 * and mixes them towards white or black.
 */
#include "engine/core/Color.h"

namespace engine {

Color Color::FromHsv(Vec3 hsv) {
    // At hue 1/3, red gets sector 1 and drops to value * (1 - saturation), while green gets sector
    // 5 and keeps the full value.
    const auto channel = [&](float offset) {
        const float sector = Repeat(offset + hsv.x * 6, 6);
        return hsv.z * (1 - hsv.y * Clamp01(std::min(sector, 4 - sector)));
    };
    return {channel(5), channel(3), channel(1)};
}

Vec3 Color::ToHsv() const {
    const float value = std::max({r, g, b});
    const float range = value - std::min({r, g, b});
    if (range <= 0 || value <= 0) return {0, 0, value};
    const float sector = value == r   ? (g - b) / range
                         : value == g ? 2 + (b - r) / range
                                      : 4 + (r - g) / range;
    // A red leaning to blue has a negative sector: -0.5 wraps to a hue of about 0.917.
    return {Repeat(sector / 6, 1), range / value, value};
}

Color Color::Lighter(float amount) const {
    return Lerp(*this, kWhite.WithAlpha(a), amount);
}

Color Color::Darker(float amount) const {
    return Lerp(*this, kBlack.WithAlpha(a), amount);
}

} // namespace engine
