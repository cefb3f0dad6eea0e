#include "support/EngineTest.h"

namespace {

using MaterialTest = EngineTest;

TEST_F(MaterialTest, ARendererCopiesASharedMaterialOnceBeforeChangingIt) {
    const MaterialPtr shared = Material::Create("Additive");
    auto& renderer = CreateObject("Thing").Add<MeshRenderer>(nullptr, shared);
    const Material& own = renderer.OwnMaterial().SetFloat("_Alpha", 0.25f);

    EXPECT_EQ(&renderer.OwnMaterial(), &own);
    EXPECT_EQ(own.GetFloat("_Alpha"), 0.25f);
    EXPECT_EQ(shared->GetFloat("_Alpha"), 1);
    EXPECT_FALSE(shared->Has("_Gloss"));
}

TEST_F(MaterialTest, SpritesTextAndPlainColourShareABatchUntilTheClipChanges) {
    const Rect rect{Vec2{0}, Vec2{10}};
    TextLayout text;
    text.Set("Play", {.outline = 4}, rect);

    DrawList list;
    list.AddSprite({}, Mat4{1}, rect, kWhite);
    list.AddSprite(Sprite::Named("fx/star"), Mat4{1}, rect, kWhite);
    text.Paint(list, Mat4{1}, kWhite, 1);
    list.AddSprite({}, Mat4{1}, rect, kWhite);
    EXPECT_EQ(list.batches.size(), 1u);

    list.clip = rect;
    list.AddSprite({}, Mat4{1}, rect, kWhite);
    EXPECT_EQ(list.batches.size(), 2u);
}

} // namespace
