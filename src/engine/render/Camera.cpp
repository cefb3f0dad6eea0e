/*
 * Finds the main camera and converts between world, viewport and screen space. Points pass through
 * the camera's own space by its object's position and rotation, and HalfExtent then says how much
 * is seen at their depth. ViewProjection uses the same measure, so picking and drawing agree as
 * long as both go by the same picture size.
 */
#include "engine/render/Camera.h"

#include "engine/core/Static.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "engine/render/Atlas.h"
#include "engine/scene/Scenes.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace engine {

namespace {

/// Looked for once a frame, since much asks for it every frame and the search goes through every component. A
/// frame that has found none looks again, for one that a scene load of the same frame brings.
struct MainCameraMemo {
    Ref<Camera> camera;
    long frame = -1;
};

Static<MainCameraMemo> mainCamera;

bool IsMain(const Camera& camera) {
    return camera.IsActiveAndEnabled() && camera.object.tag == "MainCamera";
}

} // namespace

Ref<Camera> Camera::Main() {
    MainCameraMemo& memo = *mainCamera;
    // Tag and active state are tested again on each call, so a camera switched off within the
    // frame is not handed out.
    if (memo.frame == time::FrameCount() && memo.camera && IsMain(*memo.camera)) return memo.camera;
    memo = {{}, time::FrameCount()};
    for (Ref<Camera> camera : scenes::FindAll<Camera>())
        if (IsMain(*camera)) return memo.camera = camera;
    return {};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    return WorldToViewport(point) * Vec3(PictureSize(), 1);
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
    // Pixels become -1..1 about the centre: on a picture 800 wide, x = 600 gives 0.5, half way to
    // the right edge.
    const Vec2 across = (Vec2(point) / PictureSize() * 2.f - 1.f) * HalfExtent(point.z, PictureSize());
    return object.Position() + object.Rotation() * Vec3(across, point.z);
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Vec3 seen = glm::conjugate(object.Rotation()) * (point - object.Position());
    const Vec2 half = HalfExtent(seen.z, PictureSize());
    // At depth 0 a perspective view has no extent, so the centre stands in for a division by zero.
    // Behind the camera the extent is negative and mirrors x and y; the sign of z tells.
    return Vec3(half.y == 0 ? Vec2{0.5f} : Vec2(seen) / half / 2.f + 0.5f, seen.z);
}

Ray Camera::ScreenRay(Vec2 pixel) const {
    constexpr float kFarAlong = 100;
    const Vec3 origin = ScreenToWorld({pixel, nearPlane});
    return {origin, Normalized(ScreenToWorld({pixel, nearPlane + kFarAlong}) - origin)};
}

Mat4 Camera::ViewProjection(Vec2 pictureSize) const {
    const Vec2 half = HalfExtent(nearPlane, pictureSize);
    // Nothing shows beyond the end of the fog.
    const float reach = std::min(farPlane, fogEnd);
    // The angle is worked back from the half height, which may have been raised for a narrow
    // picture.
    const Mat4 projection =
        orthographicSize > 0
            ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, reach)
            : glm::perspectiveLH_NO(2 * std::atan(half.y / nearPlane), half.x / half.y, nearPlane, reach);
    return projection * glm::mat4_cast(glm::conjugate(object.Rotation())) * Compose(-object.Position());
}

Vec2 Camera::PictureSize() const {
    return target ? Vec2(target->size) : glm::max(screen::Size(), 1.f);
}

Vec2 Camera::HalfExtent(float depth, Vec2 pictureSize) const {
    const float height = orthographicSize > 0 ? orthographicSize : depth * std::tan(Radians(fieldOfView) / 2);
    const float aspect = pictureSize.x / pictureSize.y;
    // With narrowestAspect 1.5, a square picture gets 1.5 times the height, and so the width that
    // an aspect of 1.5 would show.
    return Vec2{aspect, 1} * (height * std::max(1.f, narrowestAspect / aspect));
}

} // namespace engine
