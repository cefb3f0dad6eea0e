#pragma once

#include "framework/Prelude.h"

namespace quarn {

/// A colour of eight bits to a channel.
struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Color32&) const = default;
};

namespace ColorUtils {

/// These two raise an error for a channel that comes out beyond 0..255.
Color32 GetProportionalColor(Color baseColor, Color targetColor, float proportion);
Color32 GetProportionalAlpha(Color baseColor, float proportion);
/// Needs three values, and takes the alpha from them only when there are exactly four.
Color FromArray(const std::vector<float>& values, float defaultAlpha);
void SetImageTransparency(Ref<Image> image, float transparency);

} // namespace ColorUtils
} // namespace quarn
