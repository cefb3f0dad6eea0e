/*
 * Draws small scenes into an offscreen picture and checks the colours at chosen points, the counts
 * that the renderer keeps of its work, and how programs and atlas pages are shared. A test of
 * pictures builds its camera and objects with the fixture's helpers, calls Draw and reads the
 * result through At, so an expectation concerns the latest Draw. The overlay belongs to the
 * fixture and Draw does not empty it: quads added earlier in a test are drawn again by later
 * calls. Launch starts the engine anew in the middle of some tests, which then set up their
 * cameras, objects and quality level again.
 */
#include "engine/render/Renderer.h"
#include "engine/platform/System.h"
#include "engine/platform/Window.h"
#include "engine/render/Gpu.h"
#include "support/EngineTest.h"
#include "support/Files.h"
#include "support/Pictures.h"

#include <map>
#include <sanitizer/lsan_interface.h>

namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};
// The window, the cameras' view and the captured picture take their size from this one number,
// while the tests write their coordinates out for 64. A change here means going through those as
// well.
constexpr int kSide = 64;

// Treats colours as points in space and accepts those closer than 0.04, about ten steps of an
// 8-bit channel. Half of a channel stored as 128 of 255 is 0.502 and passes easily. Alpha takes no
// part in it.
MATCHER_P(Looks, color, "") {
    *result_listener << fmt::format("is {:.2f} {:.2f} {:.2f}", arg.r, arg.g, arg.b);
    return glm::length(Vec3(arg.r - color.r, arg.g - color.g, arg.b - color.b)) < 0.04f;
}

/// Draws offscreen. Its cameras show x and y from 0 to 64, a unit to a pixel, against a blue sky.
class RendererTest : public EngineTest {
protected:
    static Camera& AddCamera() {
        auto& camera = CreateObject("Camera").Add<Camera>();
        // Half the side as the size of the view reaches 32 units each way from a centre at 32,
        // hence 0 to 64. Depths count from z -50, so a thing at z 0 is 50 away.
        camera.object.SetPosition({kSide / 2, kSide / 2, -50});
        camera.orthographicSize = kSide / 2;
        // One colour at top and bottom gives the same background at any height, so a test can look
        // for it wherever nothing was placed.
        camera.skyTop = camera.skyBottom = kBlue;
        camera.bokeh = 0;
        // The squares face along z, so a light that runs along y meets them at a right angle to
        // their normal and leaves what Glowing sets as it is.
        camera.lightDirection = kUp;
        return camera;
    }

    /// Shows its colour exactly, on a surface that the light only grazes.
    static MaterialPtr Glowing(Color color) {
        const MaterialPtr material = Material::Create("Lit");
        material->SetColor("_Color", kBlack).SetFloat("_Gloss", 0).SetColor("_Emission", color);
        return material;
    }

    // The quad is 8 units wide around its position: one at x 10 spans 6 to 14. The squares hold
    // the same mesh, so those that share a material too can go into one draw call.
    MeshRenderer& AddSquare(Vec3 position, MaterialPtr material) {
        auto& added = CreateObject("Square").Add<MeshRenderer>(square, material);
        added.object.SetPosition(position);
        return added;
    }

    // Left without a picture, the sprite shows as a plain block of its colour, 8 units wide around
    // its position. Tests that want a picture set it on the renderer that is returned.
    static SpriteRenderer& AddSprite(Vec3 position, Color color) {
        auto& added = CreateObject("Sprite").Add<SpriteRenderer>();
        added.object.SetPosition(position);
        added.size = Vec2{8};
        added.color = color;
        return added;
    }

    // Replaces the last picture, so a test that compares several has to copy each before it draws
    // again.
    void Draw() { picture = renderer.Capture(overlay, Vec2{kSide}, Int2{kSide}); }
    /// From the bottom left.
    Color At(int x, int y) const { return picture.At(x, kSide - 1 - y); }

    // Members are built from top to bottom and destroyed in reverse, so the window is there before
    // the renderer and the mesh and outlasts them. Keep it first.
    Window window{{.size = Int2{kSide}, .mode = WindowSettings::Mode::Offscreen}};
    Renderer renderer;
    MeshPtr square = Share(shapes::Quad(Vec2{8}));
    DrawList overlay;
    Bitmap picture;
};

TEST_F(RendererTest, SolidsHideWhatIsBehindFadeIntoTheSkyAndHaveSmoothEdges) {
    // The last expectation wants a pixel that is half covered to come out half red, which takes
    // several samples in a pixel, so the way of smoothing is fixed here.
    renderer.smoothing = Renderer::Smoothing::Samples;
    Camera& camera = AddCamera();
    // Seen from z -50, the square at z 100 is 150 away, halfway from 100 to 200, and so comes out
    // half red and half sky. Those at z 0 and 5 are 50 and 55 away, before the fog begins.
    camera.fogStart = 100;
    camera.fogEnd = 200;
    AddSquare({10, 10, 0}, Glowing(kRed));
    // A scale of -1 turns the order of the corners round, and the square has to show all the same.
    // It spans x 10 to 18 behind a red one from 6 to 14: pixel 12 lies in both and must be red,
    // pixel 16 in the green one alone.
    AddSquare({14, 10, 5}, Glowing(kGreen)).object.SetLocalScale({-1, 1, 1});
    AddSquare({30, 50, 100}, Glowing(kRed));
    // The half unit puts the right edge at 50.5 + 4 = 54.5, through the middle of pixel 54.
    AddSquare({50.5f, 10, 0}, Glowing(kRed));
    Draw();

    EXPECT_THAT(At(12, 10), Looks(kRed));
    EXPECT_THAT(At(16, 10), Looks(kGreen));
    EXPECT_THAT(At(10, 50), Looks(kBlue));
    EXPECT_THAT(At(30, 50), Looks(Lerp(kRed, kBlue, 0.5f)));
    EXPECT_THAT(At(54, 10), Looks(Lerp(kRed, kBlue, 0.5f)));
}

// At one sample to a pixel a slanted edge steps from pixel to pixel. Blending along it once the scene is
// drawn smooths it about as much as samples do, and leaves the pixels away from it as they were.
TEST_F(RendererTest, EdgesAreSmoothedBySamplesOrByBlendingAlike) {
    using enum Renderer::Smoothing;
    AddCamera();
    // Hides the fixture's mesh of the same name for the rest of the test; AddSquare itself still
    // uses that mesh.
    MeshRenderer& square = AddSquare({32, 32, 0}, Glowing(kRed));
    // Scaled by 4 the square is 32 units wide, and turned by 20 degrees each side crosses about 32
    // × cos 20° = 30 columns or rows, some 120 over the four. No side follows the grid of pixels,
    // so there are plenty of partly covered ones to count.
    square.object.SetEulerAngles({0, 0, 20});
    square.object.SetLocalScale({4, 4, 1});
    std::map<Renderer::Smoothing, Bitmap> pictures;
    std::map<Renderer::Smoothing, int> onEdges;
    for (const Renderer::Smoothing smoothing : {None, Samples, Blending}) {
        renderer.smoothing = smoothing;
        Draw();
        pictures[smoothing] = picture;
        // Red is 1 inside the square and 0 in the sky, so a pixel with between 0.1 and 0.9 of it
        // is a mixture of the two. One at 0.75 is 0.25 from the middle and counts; one at 0.95 is
        // 0.45 away and does not.
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) onEdges[smoothing] += std::abs(At(x, y).r - 0.5f) < 0.4f;
    }

    EXPECT_EQ(onEdges[None], 0);
    EXPECT_GT(onEdges[Samples], 60);
    EXPECT_GT(onEdges[Blending], onEdges[Samples] / 2);
    EXPECT_LT(ShareApart(pictures[Blending], pictures[Samples], 128), 0.01);
    const Bitmap& stepped = pictures[None];
    // Looks at a pixel and its eight neighbours in the picture without smoothing, where any
    // difference in red means that an edge passes. It reads one pixel beyond x and y on every
    // side, so neither may lie on the border of the picture.
    const auto isOnEdge = [&](int x, int y) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (stepped.At(x + dx, y + dy).r != stepped.At(x, y).r) return true;
        return false;
    };
    // Starts at 1 and stops one short of the end because isOnEdge needs a neighbour on each side.
    // Both pictures are read from the top here, not through At, so their rows agree.
    for (int y = 1; y < kSide - 1; ++y)
        for (int x = 1; x < kSide - 1; ++x)
            EXPECT_TRUE(pictures[Blending].At(x, y) == stepped.At(x, y) || isOnEdge(x, y)) << x << ", " << y;
}

TEST_F(RendererTest, SoftwareRasterisersBlendEdgesAndGraphicsCardsSampleThem) {
    using enum Renderer::Smoothing;
    // One graphics card's string names LLVM just as the one of llvmpipe does, so that word alone
    // cannot tell a software rasteriser from a card.
    const std::pair<std::string_view, Renderer::Smoothing> cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", Blending},
        {"softpipe", Blending},
        {"Google SwiftShader", Blending},
        {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49)", Samples},
        {"Mali-G78", Samples},
    };
    for (const auto& [driver, smoothing] : cases)
        EXPECT_EQ(Renderer::CheapestSmoothing(driver), smoothing) << driver;
}

TEST_F(RendererTest, BlendedThingsLieOnSolidsAndDrawFarToNearWithinTheirOrder) {
    AddCamera();
    AddSquare({10, 10, 0}, Glowing(kRed));
    // Lies at exactly the depth of the square beneath it and must still be blended onto it, half
    // green over red.
    AddSprite({10, 10, 0}, kGreen.WithAlpha(0.5f));
    // In both pairs the nearer red sprite is added first and the green one lies 5 units behind. At
    // x 30 they share an order, so green is drawn first and red covers it. At x 50 the comparison
    // gives green the order 1, so it is drawn last and covers red although it is farther away.
    for (float x : {30.f, 50.f}) {
        AddSprite({x, 10, 0}, kRed);
        AddSprite({x, 10, 5}, kGreen).sortOrder = x == 50;
    }
    Draw();

    EXPECT_THAT(At(10, 10), Looks(Lerp(kRed, kGreen, 0.5f)));
    EXPECT_THAT(At(30, 10), Looks(kRed));
    EXPECT_THAT(At(50, 10), Looks(kGreen));
}

TEST_F(RendererTest, LikeMeshesShareACallAndUnseenOnesCostNothing) {
    // The camera's layers are a mask of bits: 1 shows layer 0, where objects start, and leaves out
    // the object that is put on layer 1 below.
    AddCamera().layers = 1;
    const MaterialPtr material = Glowing(kRed);
    AddSquare({10, 10, 0}, material);
    // Drawn twice so that work done just for a first frame does not get into the numbers to
    // compare with.
    Draw();
    Draw();
    const Renderer::Stats one = renderer.LastFrame();

    // Of the squares added from here on this is the one that is seen. The rest lie below the view,
    // on a layer that is not shown, are disabled, or hang from a branch out of sight.
    AddSquare({30, 10, 0}, material);
    AddSquare({30, -100, 0}, material);
    AddSquare({30, 30, 0}, material).object.layer = 1;
    AddSquare({30, 30, 0}, material).SetEnabled(false);
    Object& distantBranch = CreateObject("Branch");
    distantBranch.SetPosition({0, -100, 0});
    // The square below keeps its place in the world when it gets this parent, so by itself it
    // would be in view at (30, 30). It is left out because the branch claims to reach 10 units
    // around (0, -100), which is wholly under the view; a reach that is too small hides what it
    // should hold.
    distantBranch.reach = 10;
    AddSquare({30, 30, 0}, material).object.SetParent(distantBranch);
    Draw();

    // The second visible square adds its two triangles to the call that the first one already
    // made.
    EXPECT_EQ(renderer.LastFrame().drawCalls, one.drawCalls);
    EXPECT_EQ(renderer.LastFrame().triangles, one.triangles + 2);
}

TEST_F(RendererTest, QualityLevelsAreClampedAndEachSpendsMoreThanTheOneBelow) {
    // Begins one above the lowest because each level is compared with the one before it. Together
    // the checks say that no listed setting goes down from one level to the next and that
    // something differs.
    for (int level = quality::kLowest + 1; level <= quality::kHighest; ++level) {
        const QualitySettings &lower = quality::kLevels[level - 1], &higher = quality::kLevels[level];
        EXPECT_NE(lower, higher) << level;
        EXPECT_GE(higher.samples, lower.samples);
        EXPECT_GE(higher.renderScale, lower.renderScale);
        EXPECT_GE(higher.trilinear, lower.trilinear);
        EXPECT_GE(higher.anisotropy, lower.anisotropy);
        EXPECT_GE(higher.particleDensity, lower.particleDensity);
    }

    // Without the second argument only part of a level takes effect at once. Level reports the
    // highest and the particle density follows, while the render scale is still that of level 0,
    // at which the test began.
    quality::SetLevel(9);
    EXPECT_EQ(quality::Level(), quality::kHighest);
    const QualitySettings& top = quality::kLevels[quality::kHighest];
    // The framebuffers wait for the expensive form.
    EXPECT_EQ(quality::InForce().renderScale, quality::kLevels[0].renderScale);
    EXPECT_EQ(quality::InForce().particleDensity, top.particleDensity);
    quality::SetLevel(-2, true);
    EXPECT_EQ(quality::InForce(), quality::kLevels[0]);
    Launch();
    quality::SetLevel(quality::kHighest, true);
    EXPECT_EQ(quality::InForce(), top);
    // The level set above was the highest and fully in force, and a launch must still begin again
    // at 0. Tests that launch therefore set their level afterwards.
    Launch();
    EXPECT_EQ(quality::Level(), 0);
}

TEST_F(RendererTest, AStageIsMultisampledOnlyWhenAskedForMoreThanOneSample) {
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    for (const int asked : {0, 1, 2, 4}) {
        // A driver's limit may lie below 4, so the request is cut down to what it offers.
        const gpu::Stage stage(Int2{kSide}, Int2{kSide}, std::min(asked, int(most)));
        // Not a number of samples that a driver could report, so a query that wrote nothing would
        // fail either expectation.
        GLint given = -1;
        glBindRenderbuffer(GL_RENDERBUFFER, stage.depth);
        glGetRenderbufferParameteriv(GL_RENDERBUFFER, GL_RENDERBUFFER_SAMPLES, &given);
        // OpenGL may give more samples than it is asked for, so at least as many will do. A
        // request for one must end as zero: handed on as it is, it would make a multisampled
        // buffer of one sample or more.
        if (asked > 1 && most > 1)
            EXPECT_GE(given, std::min(asked, int(most))) << asked;
        else
            EXPECT_EQ(given, 0) << asked;
    }
}

TEST_F(RendererTest, EveryQualityLevelDrawsTheSamePicture) {
    renderer.smoothing = Renderer::Smoothing::Samples;
    std::vector<Bitmap> pictures;
    for (int level = quality::kLowest; level <= quality::kHighest; ++level) {
        // The second argument brings in the render scale and the samples too, without which the
        // pictures would be drawn with the framebuffers of level 0.
        quality::SetLevel(level, true);
        AddCamera();
        AddSquare({10, 10, 0}, Glowing(kRed));
        AddSquare({50.5f, 10, 0}, Glowing(kGreen));
        AddSprite({30, 40, 0}, kRed).sprite = Sprite::Named("fx/disc");
        Draw();
        EXPECT_THAT(At(12, 10), Looks(kRed));
        EXPECT_THAT(At(10, 50), Looks(kBlue));
        EXPECT_THAT(At(54, 10), Looks(Lerp(kGreen, kBlue, 0.5f))) << level;
        EXPECT_THAT(At(30, 40), Looks(kRed));
        pictures.push_back(picture);
        // Clears away this level's camera and objects, which would otherwise be drawn into the
        // next picture as well. It also resets the level, so the loop sets it after this.
        Launch();
    }
    // Only the pixels along edges may change, and only a little.
    for (const Bitmap& each : pictures) {
        EXPECT_LT(ShareApart(each, pictures[0], 24), 0.01);
        EXPECT_EQ(ShareApart(each, pictures[0], 96), 0);
    }
}

// A chequered floor running away from the camera shows how textures are filtered, its far edge how finely
// the picture is drawn, and sparks how many particles there are.
TEST_F(RendererTest, EachQualityLevelChangesThePicture) {
    // Fields of 2 by 2 texels, eight to a side. The four bytes are filled alike, so alpha is 0 in
    // the dark fields too.
    Bitmap chequer = Bitmap::Blank(Int2{16});
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) std::fill_n(chequer.Pixel(x, y), 4, (x / 2 + y / 2) % 2 ? 255 : 0);
    const TexturePtr texture = MakeTexture(chequer, true);
    // The turn of 7 degrees keeps the far edge and the fields from running along rows of pixels,
    // where drawing more finely would change little.
    Mesh floor = shapes::Plane(Vec2{40}).Turned({0, 7, 0});
    // Thirty times the coordinates puts thirty times as many texels along each stretch of floor.
    // Far from the camera many of them fall on one pixel, and there the ways of filtering differ
    // most.
    for (Vertex& vertex : floor.vertices) vertex.uv *= 30.f;
    const MeshPtr floorMesh = Share(std::move(floor));

    std::vector<Bitmap> pictures;
    for (int level = quality::kLowest; level <= quality::kHighest; ++level) {
        Launch();
        quality::SetLevel(level, true);
        // AddCamera would look at the scene square on. This camera is a unit above the floor and
        // tilted down by 4 degrees, so it sees the floor at a grazing angle.
        auto& camera = CreateObject("Camera").Add<Camera>();
        camera.object.SetPosition({0, 1, -20});
        camera.object.SetEulerAngles({4, 0, 0});
        const MaterialPtr material = Material::Create("Unlit");
        material->SetTexture("_MainTex", texture);
        CreateObject("Floor").Add<MeshRenderer>(floorMesh, material);
        // Without speed and with a lifetime of 9 the sparks stay where they start, so their number
        // is what can differ between levels. The step below lets the burst happen before the
        // picture is taken.
        auto& sparks = CreateObject("Sparks").Add<ParticleSystem>(Emitter{
            .burst = 8, .shape = Emitter::Shape::Box, .box = {8, 4, 0}, .lifetime = {9}, .speed = {0}});
        sparks.object.SetPosition({0, 4, -10});
        sparks.Play();
        Step();
        Draw();
        pictures.push_back(picture);
    }
    for (int level = quality::kLowest + 1; level <= quality::kHighest; ++level)
        EXPECT_GT(ShareApart(pictures[level], pictures[level - 1], 16), 0.002) << level;
}

TEST_F(RendererTest, TheOverlayIsUprightClippedAndWithoutDarkFringes) {
    // White below and blue above: a dark fringe stands out against the one, and the top of the
    // picture still shows that the sky is behind the overlay.
    AddCamera().skyBottom = kWhite;
    // One texel wide and two tall, red first. Bitmaps begin with their top row, so on a quad 40
    // units high red belongs above 20 and green below.
    const TexturePtr redOverGreen = MakeTexture({{1, 2}, {255, 0, 0, 255, 0, 255, 0, 255}});
    overlay.AddSprite(Sprite::FromTexture(redOverGreen), Mat4{1}, {{0, 0}, {20, 40}}, kWhite);
    overlay.AddSprite({}, Mat4{1}, {{20, 0}, {40, 20}}, kWhite);
    // White on white, so the star should not be seen at all. If the transparent texels around it
    // were mixed in with a dark colour, the row at y 10 would show grey at its outline.
    overlay.AddSprite(Sprite::Named("fx/star"), Mat4{1}, {{25, 5}, {36, 16}}, kWhite);
    // Applies to quads added from here on; the earlier ones keep their full extent. The red quad
    // spans x 40 to 60, and of that 50 to 60 is left.
    overlay.clip = {{50, 0}, {60, 10}};
    overlay.AddSprite({}, Mat4{1}, {{40, 0}, {60, 20}}, kRed);
    Draw();

    EXPECT_THAT(At(10, 38), Looks(kRed));
    EXPECT_THAT(At(10, 2), Looks(kGreen));
    for (int x = 21; x < 39; ++x) EXPECT_THAT(At(x, 10), Looks(kWhite));
    EXPECT_THAT(At(55, 0), Looks(kRed));
    EXPECT_THAT(At(45, 0), Looks(kWhite));
    EXPECT_THAT(At(45, 63), Looks(kBlue));
}

TEST_F(RendererTest, WhatAnOpaqueOverlayCoversIsNotDrawnAndPicturesForItStillAre) {
    AddCamera();
    Camera& photographer = AddCamera();
    // With a target of its own this camera draws into the texture and not onto the screen. It
    // shows the same 64 units on 32 pixels, so the square from 6 to 14 appears at 3 to 7, where
    // (5, 5) is red, while (20, 20) stands for (40, 40) and is sky.
    photographer.target = MakeRenderTexture(Int2{32});
    AddSquare({10, 10, 0}, Glowing(kRed));
    const auto paint = [&](bool covering) {
        overlay.Clear();
        overlay.AddSprite({}, Mat4{1}, {{40, 40}, {60, 60}}, kGreen);
        // The place in the order matters: the green quad comes before and counts as hidden, the
        // three after it are what covers the picture.
        if (covering) overlay.CoverAll();
        overlay.AddSprite({}, Mat4{1}, {{0, 32}, {kSide, kSide}}, kWhite);
        overlay.AddSprite({}, Mat4{1}, {{32, 0}, {kSide, 32}}, kWhite);
        overlay.AddSprite(Sprite::FromTexture(photographer.target), Mat4{1}, {{0, 0}, {32, 32}}, kWhite);
        Draw();
    };
    paint(false);
    const int uncovered = renderer.LastFrame().drawCalls;

    paint(true);
    EXPECT_THAT(At(5, 5), Looks(kRed));
    EXPECT_THAT(At(20, 20), Looks(kBlue));
    EXPECT_THAT(At(50, 50), Looks(kWhite));
    EXPECT_THAT(At(50, 10), Looks(kWhite));
    // The camera on the screen and the green quad fall away, while the camera that fills the
    // texture still has to draw.
    EXPECT_LT(renderer.LastFrame().drawCalls, uncovered);
}

TEST_F(RendererTest, TheCamerasDrawNothingUnderWhatTheOverlayHidesAtTheBottom) {
    AddCamera();
    // Eight times 8 units fills the view, so any pixel that the cameras draw is red.
    AddSquare({32, 32, 0}, Glowing(kRed)).object.SetLocalScale(Vec3{8});
    for (const auto smoothing : {Renderer::Smoothing::Samples, Renderer::Smoothing::Blending}) {
        renderer.smoothing = smoothing;
        // Leaves out the rows from 0 to 15: y 20 is drawn and y 10 is not. What stands at y 10
        // instead is open, so the test just rules out the square and the sky.
        overlay.coveredBottom = kSide / 4;
        Draw();
        EXPECT_THAT(At(32, 20), Looks(kRed));
        EXPECT_THAT(At(32, 10), testing::Not(Looks(kRed))) << "left to the overlay";
        EXPECT_THAT(At(32, 10), testing::Not(Looks(kBlue))) << "with no sky either";
        // Drawing once more without the strip shows that the limit of one frame does not linger in
        // the next.
        overlay.coveredBottom = 0;
        Draw();
        EXPECT_THAT(At(32, 10), Looks(kRed));
    }
}

TEST_F(RendererTest, AStillPictureIsTransparentAroundItsSubjectAndChangesOnlyOnRedraw) {
    // Shows no layer at all, so the square can reach the screen only by way of the photographed
    // picture.
    AddCamera().layers = 0;
    Camera& photographer = AddCamera();
    photographer.skyTop = photographer.skyBottom = kClear;
    photographer.target = MakeRenderTexture(Int2{32});
    photographer.drawsOnce = true;
    // Stretched over the whole screen, the photograph puts each thing back at its place in the
    // world: the square around (10, 10) is seen at (10, 10).
    overlay.AddSprite(Sprite::FromTexture(photographer.target), Mat4{1}, {Vec2{0}, Vec2{kSide}}, kWhite);
    MeshRenderer& subject = AddSquare({10, 10, 0}, Glowing(kRed));
    Draw();

    // The photographer has already drawn its one picture, so the new material must not be seen
    // until Redraw asks for another.
    subject.material = Glowing(kGreen);
    Draw();
    EXPECT_THAT(At(10, 10), Looks(kRed));
    EXPECT_THAT(At(10, 54), Looks(kBlue));

    photographer.Redraw();
    Draw();
    EXPECT_THAT(At(10, 10), Looks(kGreen));
}

TEST_F(RendererTest, DrawsNewMeshesAndSpritesAfterARelaunch) {
    for (int x : {10, 30, 50}) {
        Launch();
        AddCamera();
        // The object stays at the origin and the vertices themselves are moved, so the place on
        // the screen tells which mesh was drawn. One kept from the round before would appear 20
        // units to the left and leave sky at x.
        AddSquare(Vec3{0}, Glowing(kRed)).mesh = Share(shapes::Quad(Vec2{8}).Moved({x, 10, 0}));
        AddSprite({x, 30, 0}, kGreen).sprite = Sprite::Named("fx/disc");
        Draw();
        EXPECT_THAT(At(x, 10), Looks(kRed));
        EXPECT_THAT(At(x, 30), Looks(kGreen));
    }
}

TEST_F(RendererTest, AnAtlasPageGrowsAsItFillsAndKeepsThePicturesOnIt) {
    AddCamera();
    const auto solid = [](Int2 size, Color color) {
        Bitmap picture = Bitmap::Blank(size);
        const std::uint8_t bytes[] = {std::uint8_t(color.r * 255), std::uint8_t(color.g * 255),
                                      std::uint8_t(color.b * 255), 255};
        // Pixels are four bytes, red, green, blue and alpha, so the index modulo 4 picks the
        // channel.
        for (std::size_t i = 0; i < picture.pixels.size(); ++i) picture.pixels[i] = bytes[i % 4];
        return picture;
    };
    const auto show = [&](const atlas::Region& region, Rect where) {
        overlay.AddQuad(region.texture, Mat4{1}, where, region.uv, kWhite);
    };
    const atlas::Region red = atlas::Add(solid(Int2{8}, kRed));
    // A copy, because the page grows in place: the size read through red.texture changes later on.
    const Int2 first = red.texture->size;
    EXPECT_LT(first.y, atlas::kPageSize.y) << "a page starts as tall as it can be";
    show(red, {{0, 0}, {16, 16}});
    Draw();
    ASSERT_THAT(At(8, 8), Looks(kRed));

    // Drawn from before it grew, what it held is copied over.
    for (int i = 0; i < 40 && red.texture->size == first; ++i) atlas::Add(solid(Int2{300}, kBlue));
    // The loop gives up after forty pictures, so a page that did not grow ends the test here
    // instead of running on.
    ASSERT_GT(red.texture->size.y, first.y);
    const atlas::Region green = atlas::Add(solid(Int2{8}, kGreen));
    EXPECT_EQ(green.texture, red.texture);
    show(green, {{32, 32}, {48, 48}});
    // The red quad is still in the overlay with the coordinates it got when the page was smaller.
    // Growing must therefore leave the meaning of old coordinates unchanged, not just copy the
    // pixels.
    Draw();
    EXPECT_THAT(At(8, 8), Looks(kRed));
    EXPECT_THAT(At(40, 40), Looks(kGreen));

    // It grows no taller than a page can be, and then pictures go on a new one.
    atlas::Region last = green;
    for (int i = 0; i < 100 && last.texture == red.texture; ++i) last = atlas::Add(solid(Int2{300}, kBlue));
    EXPECT_NE(last.texture, red.texture);
    EXPECT_EQ(red.texture->size, atlas::kPageSize);
}

TEST_F(RendererTest, AnUntexturedQuadInABatchOfAPageShowsItsOwnColour) {
    // Packed right beside the page's white corner.
    Bitmap red = Bitmap::Blank(Int2{atlas::kAlignment});
    // Sets red and alpha of each pixel and leaves green and blue at zero.
    for (std::size_t i = 0; i < red.pixels.size(); i += 4) red.pixels[i] = red.pixels[i + 3] = 255;
    const atlas::Region picture = atlas::Add(red);
    overlay.AddQuad(picture.texture, Mat4{1}, {{0, 0}, {8, 8}}, picture.uv, kWhite);
    // Without a texture of its own the quad joins the batch and takes its white from the page.
    // Were some of the red neighbour mixed in, green multiplied by it would come out darker.
    overlay.AddQuad(nullptr, Mat4{1}, {{16, 16}, {48, 48}}, {}, kGreen);
    // Two batches would draw the green quad apart from the page, and the colours below would prove
    // nothing.
    ASSERT_EQ(overlay.batches.size(), 1u);
    Draw();
    EXPECT_THAT(At(4, 4), Looks(kRed));
    EXPECT_THAT(At(32, 32), Looks(kGreen));
}

// A checkerboard of single texels, three to a pixel: the finest level shows it, any smaller one is grey.
TEST_F(RendererTest, AFlatPictureIsDrawnFromItsFinestLevelAndOneInTheWorldFromTheLevelOfItsSize) {
    AddCamera();
    Bitmap checkers = Bitmap::Blank(Int2{48});
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x) {
            std::uint8_t* pixel = checkers.Pixel(x, y);
            pixel[0] = pixel[1] = pixel[2] = (x + y) % 2 ? 255 : 0;
            pixel[3] = 255;
        }
    const Sprite board = Sprite::FromTexture(MakeTexture(std::move(checkers)));
    overlay.AddSprite(board, Mat4{1}, {{0, 0}, {16, 16}}, kWhite);
    SpriteRenderer& inTheWorld = AddSprite({48, 48, 0}, kWhite);
    inTheWorld.sprite = board;
    inTheWorld.size = Vec2{16};
    Draw();

    // Leaves out two pixels along each side, where the board may mix with the sky, and reads
    // green, which the sky has none of. The minimum and maximum of a range come back as copies, so
    // they outlive the vector.
    const auto lightness = [&](int left, int bottom) {
        std::vector<float> each;
        for (int y = bottom + 2; y < bottom + 14; ++y)
            for (int x = left + 2; x < left + 14; ++x) each.push_back(At(x, y).g);
        return std::ranges::minmax(each);
    };
    // The sprite is 16 units wide around 48, so its lower left corner is at 40.
    const auto flat = lightness(0, 0), world = lightness(40, 40);
    // With three texels to a pixel, the centre of pixel 0 is at 1.5, the middle of texel 1, and
    // that of pixel 1 at 4.5, the middle of texel 4. Neighbouring pixels thus turn out black and
    // white from the finest level.
    EXPECT_LT(flat.min, 0.1f);
    EXPECT_GT(flat.max, 0.9f);
    EXPECT_GT(world.min, 0.3f);
    EXPECT_LT(world.max, 0.7f);
}

TEST_F(RendererTest, APictureTooLargeForTheAtlasGetsATextureOfItsOwn) {
    const atlas::Region region = atlas::Add(Bitmap::Blank({800, 100}));
    // It still comes back as a region, so callers need not tell the two cases apart, but its
    // texture is exactly as large as the picture.
    EXPECT_NE(region.texture->kind, Texture::Kind::AtlasPage);
    EXPECT_EQ(region.texture->size, Int2(800, 100));
}

TEST_F(RendererTest, EveryShippedShaderCompiles) {
    const std::filesystem::path folder = SOURCE_DIR "/assets/shaders";
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
        // The path below the folder without its extension is the name that materials go by, as in
        // "Zorvik/UI/Additive".
        const std::string name = file.path().lexically_relative(folder).replace_extension();
        if (file.path().extension() != ".glsl" || name.starts_with("common/")) continue;
        overlay.material = Material::Create(name);
        // The empty rectangle covers no pixels, yet the quad has to be drawn with its material,
        // and for that its shader must be compiled.
        overlay.AddSprite({}, Mat4{1}, {}, kWhite);
    }
    Draw();
    // Guards against a folder that was empty or wholly skipped, with which the test would pass
    // without trying anything.
    EXPECT_GT(renderer.LastFrame().drawCalls, 5);
}

TEST_F(RendererTest, ShadersOfTheSameCodeShareAProgramAndKeepTheirOwnSettings) {
    // Keeps the programs alive while their numbers are compared. OpenGL may give the number of a
    // deleted program to the next one, and equal numbers would then mean nothing.
    std::map<std::string, std::unique_ptr<gpu::Program>> programs;
    for (const char* name :
         {"Additive", "Zorvik/UI/Additive", "Fobbin/UI/Additive", "Silhouette", "Unlit", "Label"})
        programs[name] = std::make_unique<gpu::Program>(*ShaderSource::Load(name));
    // Binds the program and asks OpenGL which one is in use, so two objects that share one report
    // the same number.
    const auto id = [&](const std::string& name) {
        programs.at(name)->Use();
        GLint used = 0;
        glGetIntegerv(GL_CURRENT_PROGRAM, &used);
        return used;
    };
    EXPECT_EQ(id("Zorvik/UI/Additive"), id("Additive"));
    EXPECT_EQ(id("Fobbin/UI/Additive"), id("Additive"));
    EXPECT_NE(id("Silhouette"), id("Additive"));
    // The same code apart from a comment, one with the depth test and one without.
    EXPECT_EQ(id("Label"), id("Unlit"));
    // The depth test is a setting of the source and not part of the program, so sharing the
    // program does not make the two shaders alike.
    EXPECT_NE(ShaderSource::Load("Unlit")->testsDepth, ShaderSource::Load("Label")->testsDepth);
}

// A software rasteriser reads a uniform anew for every few pixels, so a shader may have its pixels handed the
// numbers from the vertex stage, as many as the fewest inputs that any driver has allow; the rest stay
// uniforms. Each shows its material's value either way.
TEST_F(RendererTest, AShadersNumbersReachItsPixelsAsInputsWhileThereIsRoomAndAsUniformsBeyond) {
    AddCamera();
    const TemporaryFolder temporary;
    std::filesystem::create_directory(temporary.Path() / "shaders");
    std::string properties = "@flat\n", sum;
    for (int i = 0; i < 14; ++i) {
        properties += fmt::format("@color _Part{} #000000\n", i);
        sum += fmt::format(" + _Part{}.rgb", i);
    }
    // The doubled braces come out as single ones. The shader adds up its fourteen colours, so a
    // number that does not arrive is missing from the sum.
    WriteFile(
        temporary.Path() / "shaders/Sum.glsl",
        fmt::format("{}vec4 Shade() {{ return vec4(vec3(0){}, 1.0) * Picture().a; }}\n", properties, sum));
    RuntimeSettings settings = DefaultSettings();
    // Added to the default folders, so the shipped assets can still be found after the launch.
    settings.assetFolders.push_back(temporary.Path());
    Launch(settings);

    const MaterialPtr material = Material::Create("Sum");
    // Twelve colours of 0.05 make up the red of 0.6. With one of them lost it would be 0.55, and
    // 0.05 is more than Looks allows. The first and the last are seen by themselves in green and
    // blue.
    for (int i = 1; i < 13; ++i) material->SetColor(fmt::format("_Part{}", i), Color{0.05f, 0, 0});
    material->SetColor("_Part0", Color{0, 0.5f, 0}).SetColor("_Part13", Color{0, 0, 0.5f});
    overlay.material = material;
    overlay.AddSprite({}, Mat4{1}, {Vec2{0}, Vec2{kSide}}, kWhite);
    Draw();
    EXPECT_THAT(At(kSide / 2, kSide / 2), Looks(Color{0.6f, 0.5f, 0.5f}));

    // The first colour is declared as an input and the last is not, so the sum above was put
    // together from both kinds.
    const std::string& pixels = ShaderSource::Load("Sum")->fragment;
    EXPECT_THAT(pixels, testing::HasSubstr("flat in vec4 k_Part0;"));
    EXPECT_THAT(pixels, testing::HasSubstr("flat in vec2 kuPartHeld;"));
    EXPECT_THAT(pixels, testing::Not(testing::HasSubstr("k_Part13")));
    EXPECT_THAT(ShaderSource::Load("Toon")->fragment, testing::Not(testing::HasSubstr("flat in")));
}

TEST_F(RendererTest, ShadersThatDeclarePropertiesTheyNeverReadShareAProgram) {
    const TemporaryFolder temporary;
    std::filesystem::create_directory(temporary.Path() / "shaders");
    const auto write = [&](const char* name, const char* properties, const char* shade) {
        WriteFile(temporary.Path() / fmt::format("shaders/{}.glsl", name),
                  fmt::format("{}vec4 Shade() {{ return {}; }}\n", properties, shade));
    };
    write("Tinted", "@color _Tint #FFFFFF\n", "Picture() * _Tint");
    // "_Ti" is never read, though "_Tint" begins with it.
    write("AlsoTinted", "@color _Tint #FFFFFF\n@color _Ti #FF0000\n", "Picture() * _Tint");
    write("TwiceTinted", "@color _Tint #FFFFFF\n@color _Ti #FF0000\n", "Picture() * _Tint * _Ti");
    RuntimeSettings settings = DefaultSettings();
    settings.assetFolders.push_back(temporary.Path());
    Launch(settings);

    std::map<std::string, GLint> ids;
    // The programs stay alive to the end, so that a number cannot be given out twice.
    std::vector<std::unique_ptr<gpu::Program>> programs;
    for (const char* name : {"Tinted", "AlsoTinted", "TwiceTinted"}) {
        programs.push_back(std::make_unique<gpu::Program>(*ShaderSource::Load(name)));
        programs.back()->Use();
        glGetIntegerv(GL_CURRENT_PROGRAM, &ids[name]);
        // Zero would mean that no program is in use, and two that had failed would look as if they
        // were shared.
        EXPECT_NE(ids[name], 0) << name;
    }
    EXPECT_EQ(ids["AlsoTinted"], ids["Tinted"]);
    EXPECT_NE(ids["TwiceTinted"], ids["Tinted"]);
}

TEST_F(RendererTest, BrokenAssetsAreNamedAndTheRestStillDraws) {
    const TemporaryFolder temporary;
    const std::filesystem::path folder = temporary.Path();
    for (const char* kind : {"shaders", "sprites"}) std::filesystem::create_directory(folder / kind);
    // The three files break at different points: a setting that cannot be read, code that does not
    // compile and a picture that is cut short. The names Absent and absent below have no file at
    // all.
    WriteFile(folder / "shaders/BadSetting.glsl", "@blend sideways\n");
    WriteFile(folder / "shaders/BadCode.glsl", "vec4 Shade() { return nothing; }\n");
    WriteFile(folder / "sprites/torn.svg", "<sv");
    RuntimeSettings settings = DefaultSettings();
    settings.assetFolders.push_back(folder);
    Launch(settings);

    AddCamera();
    for (const char* shader : {"BadSetting", "BadCode", "Absent"}) {
        ExpectError(fmt::format("shaders/{}.glsl", shader));
        AddSquare({10, 10, 0}, Material::Create(shader));
    }
    for (const char* sprite : {"torn", "absent"}) {
        ExpectError(fmt::format("sprites/{}.svg", sprite));
        AddSprite({30, 10, 0}, kRed).sprite = Sprite::Named(sprite);
    }
#ifdef __SANITIZE_ADDRESS__
    const __lsan::ScopedDisabler quiet; // the picture library leaks a few bytes of each SVG that it rejects
#endif
    Draw();
    // A broken shader leaves its square undrawn, so the sky shows. A sprite without its picture
    // still shows its colour.
    EXPECT_THAT(At(10, 10), Looks(kBlue));
    EXPECT_THAT(At(30, 10), Looks(kRed));
}

} // namespace
