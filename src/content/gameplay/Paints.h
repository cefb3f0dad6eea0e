#pragma once

#include "gameplay/theme/ColorSet.h"

namespace quarn {

/// The materials that the tower and the ball share, which schemes and themes write their colours into.
struct Paints {
    MaterialPtr ball = Material::Create("Ball");
    MaterialPtr platform = Material::Create("Toon");
    MaterialPtr danger = Material::Create("ToonStriped");
    MaterialPtr pole = Material::Create("Toon");
    MaterialPtr sky = Material::Create("Toon");
    MaterialPtr trail = Material::Create("Toon");
    /// For meshes that carry their own colours.
    MaterialPtr painted = Material::Create("Lit");

    static const Paints& Get() {
        return resources::Shared("Paints", [] { return Paints{}; });
    }
};

/// From a list of three colours: shade, light and top.
inline ColorSet ReadTones(const Data& tones) {
    return {tones[0].As<Color>(), tones[1].As<Color>(), tones[2].As<Color>()};
}

} // namespace quarn
