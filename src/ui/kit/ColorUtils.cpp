/*
 * Turns floating-point colours into eight-bit ones and builds colours from lists of floats; what
 * does not fit raises an error instead of being clamped.
 */
#include "ui/kit/ColorUtils.h"

namespace quarn {
namespace {

std::uint8_t ToByte(float channel) {
    // Halves go to the even number in the default rounding mode: 0.5 gives 127.5, which becomes
    // 128.
    const float scaled = std::nearbyint(channel * 255);
    // Written as a negation so that NaN, which fails every comparison, is refused too.
    if (!(scaled >= 0 && scaled <= 255))
        throw std::range_error(fmt::format("The colour channel {} does not fit in a byte", channel));
    return std::uint8_t(scaled);
}

Color32 ToBytes(Color color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

} // namespace

Color32 ColorUtils::GetProportionalColor(Color baseColor, Color targetColor, float proportion) {
    // A proportion outside 0..1 extrapolates, which is how a channel can leave the byte range.
    return ToBytes(LerpUnclamped(baseColor, targetColor, proportion).WithAlpha(1));
}

Color32 ColorUtils::GetProportionalAlpha(Color baseColor, float proportion) {
    return ToBytes(baseColor.WithAlpha(baseColor.a * proportion));
}

Color ColorUtils::FromArray(const std::vector<float>& values, float defaultAlpha) {
    if (values.size() < 3) throw std::invalid_argument("A colour needs at least three values");
    return {values[0], values[1], values[2], values.size() == 4 ? values[3] : defaultAlpha};
}

void ColorUtils::SetImageTransparency(Ref<Image> image, float transparency) {
    if (image) image->color.a = transparency;
}

} // namespace quarn
