#include "support/EngineTest.h"

namespace {

using CameraTest = EngineTest;

TEST_F(CameraTest, ScreenPointsRaysAndTheProjectionAgree) {
    auto& camera = CreateObject("Camera").Add<Camera>();
    camera.object.SetPosition({1, 20, -30});
    camera.object.SetEulerAngles({30, 10, 0});
    const Vec3 point{8, 2, 5};
    for (float orthographicSize : {0.f, 25.f}) {
        camera.orthographicSize = orthographicSize;
        const Vec3 pixel = camera.WorldToScreen(point);
        const Vec4 clip = camera.ViewProjection(screen::Size()) * Vec4(point, 1);
        const Ray ray = camera.ScreenRay(pixel);

        EXPECT_LT(glm::distance((Vec2(clip) / clip.w + 1.f) / 2.f * screen::Size(), Vec2(pixel)), 0.01f);
        EXPECT_LT(glm::distance(camera.ScreenToWorld(pixel), point), 0.01f);
        EXPECT_LT(glm::distance(ray.At(glm::distance(ray.origin, point)), point), 0.01f);
    }
}

} // namespace
