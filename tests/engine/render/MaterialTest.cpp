#include "engine/platform/System.h"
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
// level, and show blurred, or flat from its finest, and show grainy; one that shows at much less than one
// would be stretched. An SVG is drawn at every step and never stretched; other pictures are kept at halves.
TEST_F(MaterialTest, ASpriteShownSmallIsDrawnFromACopyOfAboutItsSizeAndKeepsItsSize) {
    const TemporaryFolder folder;
    ASSERT_TRUE(Bitmap::Blank(Int2{200}).SavePng(folder.Path() / "face.png"));
    struct Case {
        Sprite full;
        float fewestTexels;
    };
    for (const auto& [full, fewestTexels] :
         {Case{Sprite::Named("fx/ring"), 0.99f}, Case{Sprite::FromFile(folder.Path() / "face.png"), 0.7f}}) {
        for (const float fraction : {1.f, 0.75f, 0.6f, 0.45f, 1 / 3.f, 0.2f, 0.13f}) {
            const Sprite shown = full.ShownAt(full.Size() * fraction);
            const float texelsAPixel =
                shown.Uv().Size().x * float(atlas::kPageSize.x) / (full.Size().x * fraction);
            EXPECT_EQ(shown.Size(), full.Size()) << full.Name() << " at " << fraction;
            EXPECT_GE(texelsAPixel, fewestTexels) << full.Name() << " at " << fraction;
            EXPECT_LE(texelsAPixel, 1.42f) << full.Name() << " at " << fraction;
        }
        EXPECT_EQ(full.ShownAt(full.Size() * 0.75f), full);
        // None is kept smaller than a few pixels: the mip levels shrink it further.
        EXPECT_GE(full.ShownAt(Vec2{2}).Uv().Size().x * float(atlas::kPageSize.x), 8);
    }
    EXPECT_NEAR(Sprite::Named("fx/ring").Uv().Size().x * float(atlas::kPageSize.x), 192, 0.5f);
}

} // namespace
