#pragma once

#include "engine/anim/Curve.h"
#include "engine/render/Mesh.h"
#include "engine/render/TextLayout.h"
#include "engine/scene/Object.h"

namespace engine {

/// Where a camera stands and how it is turned.
struct Viewpoint {
    Vec3 position{0};
    Quat rotation;
    /// Pixels to a world unit, one unit in front of a perspective camera or anywhere for an orthographic one.
    float pixelsPerUnit = 1;
    bool perspective = true;

    float DepthOf(Vec3 point) const { return glm::dot(point - position, rotation * kForward); }
};

/// Something that cameras draw while it is enabled.
class Drawable : public Component {
public:
    /// Blended things draw in rising order, and far to near within one order.
    int sortOrder = 0;

    virtual Bounds WorldBounds() const = 0;
    /// Adds the blended triangles, in world space, that show this from there.
    virtual void PaintFrom(const Viewpoint&, DrawList&) const {}

protected:
    Drawable() { object.MarkContents(Contents::Drawables); }
};

/// Draws a mesh. Renderers that share a mesh and a material are drawn in one call.
class MeshRenderer final : public Drawable {
public:
    MeshPtr mesh;
    MaterialPtr material;
    /// Further passes over the same mesh.
    std::vector<MaterialPtr> extraMaterials;
    /// Multiplies the shaded colour without costing a draw call.
    Color color;

    explicit MeshRenderer(MeshPtr mesh = {}, MaterialPtr material = {});
    /// Swaps a shared material for a copy of its own, once, and returns that.
    Material& OwnMaterial();
    Bounds WorldBounds() const override;

private:
    std::weak_ptr<Material> ownMaterial_;
};

/// A flat picture in the world, in its object's xy plane and seen from both sides.
class SpriteRenderer final : public Drawable {
public:
    Sprite sprite;
    Color color;
    Vec2 size{1};
    bool facesCamera = false;
    MaterialPtr material;

    Bounds WorldBounds() const override;
    void PaintFrom(const Viewpoint& viewpoint, DrawList& list) const override;
};

/// Text in the world, in its object's xy plane and read from -z.
class WorldText final : public Drawable {
public:
    std::string text;
    Color color;
    TextStyle style{.size = 1};
    Vec2 box{0};
    bool facesCamera = false;
    /// Draws the letters instead of the plain unlit material: one that tests no depth keeps them in sight
    /// over whatever passes before them.
    MaterialPtr material;

    Bounds WorldBounds() const override;
    void PaintFrom(const Viewpoint& viewpoint, DrawList& list) const override;

private:
    const TextLayout& Layout() const;

    mutable TextLayout layout_;
};

/// A ribbon that follows its object and faces the camera.
class TrailRenderer final : public Drawable {
public:
    float seconds = 0.3f;
    float width = 1;
    /// From the head to the tail.
    AnimationCurve widthAlong = AnimationCurve::Linear({{0, 1}, {1, 0}});
    ColorGradient colorAlong;
    Color color;
    bool emitting = true;

    void Clear() { points_.clear(); }
    Bounds WorldBounds() const override;
    void PaintFrom(const Viewpoint& viewpoint, DrawList& list) const override;

private:
    struct Point {
        Vec3 position;
        double time;
    };

    void OnLateUpdate() override;
    void OnDisable() override { Clear(); }

    std::vector<Point> points_; // oldest first
};

} // namespace engine
