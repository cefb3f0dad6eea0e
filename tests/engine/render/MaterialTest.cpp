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

TEST_F(MaterialTest, ASpriteShownSmallTakesLessOfTheAtlasAndKeepsItsSize) {
    const Sprite full = Sprite::Named("fx/ring");
    const Sprite small = full.ShownAt(full.Size() / 3.f);
    EXPECT_EQ(small.Size(), full.Size());
    EXPECT_EQ(small.Uv().Size() * 2.f, full.Uv().Size());
    EXPECT_EQ(full.ShownAt(full.Size() * 0.6f), full);
    // Drawn to size as the art is, an icon may still show at a fifth of it in a small window.
    const Sprite smaller = full.ShownAt(full.Size() / 5.f);
    EXPECT_EQ(smaller.Size(), full.Size());
    EXPECT_EQ(smaller.Uv().Size() * 4.f, full.Uv().Size());
}

} // namespace
