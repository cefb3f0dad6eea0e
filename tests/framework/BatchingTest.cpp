#include "support/EngineTest.h"

#include "framework/performance/Batching.h"

using BatchingTest = EngineTest;

TEST_F(BatchingTest, MeshesOfOneMaterialAreJoinedInPlaceButNotThoseWithTwo) {
    const MaterialPtr material = Material::Create("Unlit");
    Object& row = CreateObject("Row");
    row.SetPosition({100, 0, 0});
    for (const float x : {0.f, 10.f, 20.f})
        row.AddChild("Box")
            .Add<MeshRenderer>(Share(shapes::Box(Vec3{2})), material)
            .object.SetLocalPosition({x, 0, 0});
    row.Child(2).Get<MeshRenderer>()->extraMaterials = {material};
    const auto expectFirstTwo = [](Ref<Object> joined) {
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

    auto& controller = row.Add<quarn::RuntimeStaticBatchingController>();
    controller.staticObjects = row.Children();
    controller.Execute();
    expectFirstTwo(row.Child(3));
    EXPECT_FALSE(row.Child(0).Get<MeshRenderer>()->IsEnabled());
    EXPECT_TRUE(row.Child(2).Get<MeshRenderer>()->IsEnabled());
}
