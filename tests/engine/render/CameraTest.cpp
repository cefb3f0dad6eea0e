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

TEST_F(CameraTest, AViewTellsWhereOnThePictureEachThingMayShow) {
    auto& camera = CreateObject("Camera").Add<Camera>();
    camera.object.SetPosition({0, 0, -20});
    const MaterialPtr material = Material::Create("Toon");
    const auto footprint = [&](Vec3 size, Vec3 at) {
        auto& thing = CreateObject("Box").Add<MeshRenderer>(Share(shapes::Box(size)), material);
        thing.object.SetPosition(at);
        const View view(camera, screen::Size());
        thing.object.SetActive(false);
        return view.footprints.at(0);
    };
    const auto near = [](Vec2 a, Vec2 b) { return glm::distance(a, b) < 0.01f; };

    const Rect box = footprint(Vec3{2}, {5, 0, 0});
    const Vec3 centre = camera.WorldToScreen({5, 0, 0}) / Vec3(screen::Size(), 1);
    EXPECT_TRUE(box.Contains(Vec2(centre)));
    EXPECT_GT(box.min.x, 0.5f);
    EXPECT_LT(box.max.x, 1);
    // A pole whose ends lie far above and below the picture, and behind the eye, shows only as wide as it is.
    const Rect pole = footprint({2, 5000, 2}, Vec3{0});
    EXPECT_TRUE(near(Vec2(pole.min.y, pole.max.y), {0, 1}));
    EXPECT_GT(pole.min.x, 0.4f);
    EXPECT_LT(pole.max.x, 0.6f);
    // Around the eye, it may show anywhere.
    const Rect around = footprint(Vec3{100}, Vec3{0});
    EXPECT_TRUE(near(around.min, Vec2{0}) && near(around.max, Vec2{1}));
}

} // namespace
