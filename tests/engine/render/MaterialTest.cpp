#include "engine/render/Atlas.h"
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

// A copy that shows at more than the square root of two texels to a pixel would be drawn from a coarser mip
// level, and show blurred; one that shows at less than one would be stretched.
TEST_F(MaterialTest, ASpriteShownSmallIsDrawnFromACopyOfAboutItsSizeAndKeepsItsSize) {
    const Sprite full = Sprite::Named("fx/ring"); // 192 pixels square
    for (const float fraction : {1.f, 0.75f, 0.6f, 1 / 3.f, 0.2f, 0.13f}) {
        const Sprite shown = full.ShownAt(full.Size() * fraction);
        const float texelsAPixel =
            shown.Uv().Size().x * float(atlas::kPageSize.x) / (full.Size().x * fraction);
        EXPECT_EQ(shown.Size(), full.Size()) << fraction;
        EXPECT_GE(texelsAPixel, 0.99f) << fraction;
        EXPECT_LE(texelsAPixel, 1.42f) << fraction;
    }
    EXPECT_EQ(full.ShownAt(full.Size() * 0.75f), full);
    EXPECT_NEAR(full.Uv().Size().x * float(atlas::kPageSize.x), 192, 0.5f);
    // None is kept smaller than a few pixels: the mip levels shrink it further.
    EXPECT_GE(full.ShownAt(Vec2{2}).Uv().Size().x * float(atlas::kPageSize.x), 8);
}

} // namespace
