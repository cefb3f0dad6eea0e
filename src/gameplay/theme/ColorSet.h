#pragma once

#include "framework/Prelude.h"

namespace quarn {

/// The three tones of a surface: in shade, in light and on top.
struct ColorSet {
    Color main, mid, spec;

    static ColorSet Of(const Material& material) {
        return {material.GetColor("_ColorMain"), material.GetColor("_MidColor"),
                material.GetColor("_SpecColor")};
    }
    ColorSet Towards(const ColorSet& other, float t) const {
        return {Lerp(main, other.main, t), Lerp(mid, other.mid, t), Lerp(spec, other.spec, t)};
    }
    void ApplyTo(Material& material) const {
        material.SetColor("_ColorMain", main).SetColor("_MidColor", mid).SetColor("_SpecColor", spec);
    }
};

} // namespace quarn
