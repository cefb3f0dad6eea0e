/*
 * Checks that meshes of one material can be joined without changing what is seen. The first test
 * measures the joined mesh in world space; the drawn ones render offscreen and compare picture and
 * draw calls with those of the separate shapes. The dynamic combiner collects objects, joins them
 * in ApplyPendingChanges and lets go of them in Clear, while the static one joins its list in
 * Execute.
 */
#include "support/EngineTest.h"
#include "support/Pictures.h"

#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "framework/performance/Batching.h"

using BatchingTest = EngineTest;

TEST_F(BatchingTest, MeshesOfOneMaterialAreJoinedInPlaceButNotThoseWithTwo) {
    const MaterialPtr material = Material::Create("Unlit");
    Object& row = CreateObject("Row");
    // The row stands away from the origin so that a joined mesh that lost or doubled its offset
    // would show up in the wrong place.
    row.SetPosition({100, 0, 0});
    for (const float x : {0.f, 10.f, 20.f})
        row.AddChild("Box")
            .Add<MeshRenderer>(Share(shapes::Box(Vec3{2})), material)
            .object.SetLocalPosition({x, 0, 0});
    // A second material keeps the box at x = 20 out of the join; with it the joined mesh would
    // reach 121 instead of 111.
    row.Child(2).Get<MeshRenderer>()->extraMaterials = {material};
    const auto expectFirstTwo = [](Ref<Object> joined) {
        // Vertices are compared in world space because the joined object may have a transform of
        // its own. Boxes of edge 2 centred at 100 and 110 span 99 to 111.
        const Mesh mesh = joined->Get<MeshRenderer>()->mesh->Transformed(joined->WorldMatrix());
        const auto [left, right] =
            std::ranges::minmax(mesh.vertices, {}, [](auto& v) { return v.position.x; });
        EXPECT_FLOAT_EQ(left.position.x, 99);
        EXPECT_FLOAT_EQ(right.position.x, 111);
    };

    auto& combiner = CreateObject("Combiner").Add<quarn::RuntimeDynamicBatchingController>();
    combiner.AddRecursive(row, false);
    combiner.ApplyPendingChanges();
    expectFirstTwo(scenes::FindByName("Combined mesh for material " + material->name));
    // The dynamic combiner lets go first, so that the static one starts from the separate boxes.
    combiner.Clear();

    auto& controller = row.Add<quarn::RuntimeStaticBatchingController>();
    controller.staticObjects = row.Children();
    controller.Execute();
    // The joined mesh becomes a fourth child, behind the three boxes.
    expectFirstTwo(row.Child(3));
    // A joined box must stop drawing itself or it would be drawn twice, while the one left out has
    // to go on drawing.
    EXPECT_FALSE(row.Child(0).Get<MeshRenderer>()->IsEnabled());
    EXPECT_TRUE(row.Child(2).Get<MeshRenderer>()->IsEnabled());
}

namespace {

/// Three shapes of one material in a row, drawn offscreen.
class DrawnBatchingTest : public EngineTest {
protected:
    DrawnBatchingTest() {
        auto& camera = CreateObject("Camera").Add<Camera>();
        camera.object.SetPosition({0, 0, -20});
        camera.orthographicSize = 8;
        const MaterialPtr material = Material::Create("Lit");
        row = CreateObject("Row");
        for (const auto& [x, mesh] : {std::pair{-5.f, shapes::Box(Vec3{3}, 0.3f)},
                                      {0.f, shapes::Sphere(1.8f)},
                                      {5.f, shapes::Cylinder(1.5f, 3, 0.2f)}})
            row->AddChild("Shape")
                .Add<MeshRenderer>(Share(mesh), material)
                .object.SetLocalPosition({x, 0, 0});
    }

    struct Frame {
        Bitmap picture;
        int drawCalls;
    };

    /// The second of two, since the first also readies the shaders.
    Frame Draw() {
        renderer.Capture(overlay, Vec2{kSide}, Int2{kSide});
        Frame frame{renderer.Capture(overlay, Vec2{kSide}, Int2{kSide}), 0};
        // Read straight after the second capture, so that the count belongs to the picture being
        // returned.
        frame.drawCalls = renderer.LastFrame().drawCalls;
        return frame;
    }

    // Compares with `apart`, which a test must fill with Draw() before anything is joined. The
    // picture may differ in a small share, since joined vertices can round differently.
    void ExpectSamePictureIn(const Frame& frame, int fewerCalls) {
        EXPECT_EQ(frame.drawCalls, apart.drawCalls - fewerCalls);
        EXPECT_LT(ShareApart(frame.picture, apart.picture, 8), 0.002);
    }

    static constexpr int kSide = 96;
    // Members are built in this order and destroyed in reverse, so the window is there before the
    // renderer and outlasts it.
    Window window{{.size = Int2{kSide}, .mode = WindowSettings::Mode::Offscreen}};
    Renderer renderer;
    DrawList overlay;
    Ref<Object> row;
    Frame apart;
};

TEST_F(DrawnBatchingTest, BothCombinersDrawTheSamePictureInOneCall) {
    apart = Draw();
    auto& combiner = CreateObject("Combiner").Add<quarn::RuntimeDynamicBatchingController>();
    combiner.AddRecursive(*row, false);
    combiner.ApplyPendingChanges();
    // Three shapes drawn in one call save two.
    ExpectSamePictureIn(Draw(), 2);
    // Adding the first shape again with true is expected to bring back the separate draw calls,
    // without ApplyPendingChanges and with the picture unchanged.
    combiner.Add(row->Child(0), true);
    ExpectSamePictureIn(Draw(), 0);
    combiner.Clear();
    Step();
    ExpectSamePictureIn(Draw(), 0);

    auto& controller = row->Add<quarn::RuntimeStaticBatchingController>();
    controller.staticObjects = row->Children();
    controller.Execute();
    ExpectSamePictureIn(Draw(), 2);
}

} // namespace
