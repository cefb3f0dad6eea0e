#pragma once

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Graphics.h"

/// The one walk over the canvases that painting, hit testing and inspection share.
namespace engine::canvas {

/// A graphic or a particle system, with what the canvases, groups and masks above make of it. It is for use
/// on the spot: no game code may run while one is held.
struct Showing {
    const Component* component = nullptr;
    /// Null for a particle system.
    const Graphic* graphic = nullptr;
    Rect clip;
    float alpha = 1;
    int order = 0;
    bool blocksRaycasts = true;

    bool Catches(Vec2 point) const;
    /// The part of its rectangle that is on the screen and not masked.
    Rect VisibleRect() const { return component->object.WorldRect().Intersection(clip); }
};

enum class Purpose { Painting, HitTesting };

/// In painting order. Hit testing takes the graphics that catch the pointer, seen or not.
std::vector<Showing> Collect(Purpose purpose);
/// The object of the last of them that catches this pixel.
Ref<Object> Topmost(std::span<const Showing> catchers, Vec2 pixel);

/// Every canvas that has been active, oldest first.
inline Static<std::vector<Ref<Canvas>>> all;

} // namespace engine::canvas
