#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Renderers.h"

#include <array>

namespace engine {

/// What one camera sees in one frame, in drawing order. It points into the scene, so it must not outlast
/// the drawing.
class View {
public:
    /// One pass over a mesh or, without `renderer`, a drawable that paints itself.
    struct Item {
        const Drawable* drawable;
        const MeshRenderer* renderer = nullptr;
        const Material* material = nullptr;
        /// 0 for a renderer's own material; its extra ones count up.
        int pass = 0;
        float depth = 0;
        bool mirrored = false;

        bool SharesCallWith(const Item& other) const;
    };

    Viewpoint viewpoint;
    Mat4 viewProjection;
    /// Those that can share a call are adjacent; otherwise near to far, which spares shading what is hidden.
    std::vector<Item> opaque;
    /// Far to near within each sort order.
    std::vector<Item> blended;
    /// Where on the picture each of them may show, from (0, 0) at its bottom left to (1, 1).
    std::vector<Rect> footprints;

    /// Nothing is seen in the bottom `hidden` of the picture, from 0 to 1, which something in front of it
    /// hides.
    View(const Camera& camera, Vec2 pictureSize, float hidden = 0);
    bool IsEmpty() const { return opaque.empty() && blended.empty(); }

private:
    bool Sees(Vec3 center, Vec3 halfSize, float radius) const;
    Rect FootprintOf(const Bounds& bounds) const;
    void Consider(const Drawable& drawable);
    void AddPass(Item item, const MaterialPtr& material);
    void Sort();

    std::array<Vec4, 6> planes_;
};

} // namespace engine
