#include "engine/render/View.h"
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

// What lies wholly under a screen that covers the bottom of the picture is not drawn: its shading would be
// lost.
TEST_F(CameraTest, AViewLeavesOutWhatTheHiddenBottomOfThePictureHolds) {
    auto& camera = CreateObject("Camera").Add<Camera>();
    camera.object.SetPosition({0, 0, -20});
    const MeshPtr box = Share(shapes::Box(Vec3{1}));
    const MaterialPtr material = Material::Create("Toon");
    for (const float y : {-7.f, -3.f, 2.f})
        CreateObject("Box").Add<MeshRenderer>(box, material).object.SetPosition({0, y, 0});
    const auto seen = [&](float hidden) {
        std::vector<float> heights;
        for (const View::Item& item : View(camera, screen::Size(), hidden).opaque)
            heights.push_back(item.drawable->object.Position().y);
        std::ranges::sort(heights);
        return heights;
    };
    const float bottom = camera.WorldToScreen({0, -7.5f, 0}).y / screen::Size().y;
    ASSERT_GT(bottom, 0.05f);
    EXPECT_EQ(seen(0), (std::vector<float>{-7, -3, 2}));
    // Hidden up to a little above the lowest box, whose far top edge shows higher than its middle, then to a
    // little above the middle one.
    EXPECT_EQ(seen(camera.WorldToScreen({0, -6, 0}).y / screen::Size().y), (std::vector<float>{-3, 2}));
    EXPECT_EQ(seen(camera.WorldToScreen({0, -2, 0}).y / screen::Size().y), (std::vector<float>{2}));
}

} // namespace
