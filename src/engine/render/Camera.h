#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Object.h"

namespace engine {

/// Looks along its object's forward axis and draws the layers that it is given.
class Camera final : public Component {
public:
    enum class Clear { Sky, Depth };

    /// Vertical, in degrees.
    float fieldOfView = 60;
    /// A picture narrower than this, in width over height, sees more above and below instead of less at the
    /// sides.
    float narrowestAspect = 0;
    /// Half the height of the view; above 0 it replaces the perspective.
    float orthographicSize = 0;
    float nearPlane = 0.3f, farPlane = 1000;
    /// Cameras draw in rising order.
    int order = 0;
    std::uint32_t layers = ~0u;

    Clear clear = Clear::Sky;
    /// The gradient behind everything; clear colours leave a texture transparent there.
    Color skyTop = kBlack, skyBottom = kBlack;
    /// How bright the soft discs that drift over the sky are.
    float bokeh = 0.06f;
    /// Solids fade into the sky between these distances.
    float fogStart = kInfinity, fogEnd = kInfinity;
    /// Towards the light, in the camera's own space.
    Vec3 lightDirection{-0.45f, 0.5f, -0.74f};

    /// Draws into this render texture instead of the screen.
    TexturePtr target;
    /// Draws its target only once, and again after each `Redraw`: for still pictures.
    bool drawsOnce = false;
    void Redraw() { ++revision_; }
    int Revision() const { return revision_; }

    /// The active camera tagged "MainCamera".
    static Ref<Camera> Main();

    /// x and y in pixels from the bottom left, z the depth in front of the camera.
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 point) const;
    /// The same with x and y in 0..1.
    Vec3 WorldToViewport(Vec3 point) const;
    Ray ScreenRay(Vec2 pixel) const;

    /// From the world to clip space, for a picture of this size.
    Mat4 ViewProjection(Vec2 pictureSize) const;
    /// Half of what such a picture shows at this depth.
    Vec2 HalfExtent(float depth, Vec2 pictureSize) const;

private:
    Vec2 PictureSize() const;

    int revision_ = 0;
};

} // namespace engine
