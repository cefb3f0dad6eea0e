#pragma once

#include "engine/render/Texture.h"

#include <cstdlib>

/// The share of pixels in which some channel differs by more than `tolerance` out of 255; all of them when
/// the sizes differ.
inline double ShareApart(const engine::Bitmap& a, const engine::Bitmap& b, int tolerance) {
    if (a.size != b.size || a.pixels.empty()) return 1;
    std::size_t apart = 0;
    for (std::size_t pixel = 0; pixel < a.pixels.size(); pixel += 4)
        for (std::size_t channel = pixel; channel < pixel + 4; ++channel)
            if (std::abs(int(a.pixels[channel]) - int(b.pixels[channel])) > tolerance) {
                ++apart;
                break;
            }
    return double(apart) / double(a.pixels.size() / 4);
}
