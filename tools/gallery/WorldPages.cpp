/*
 * Shows meshes, particle emitters, a trail and a sprite in front of the camera that each page
 * scene gets. Both pages ask Stand for a captioned place by index and put their sample there, so
 * an index must be used once per page. The motion is left to endless tweens and looping emitters,
 * and nothing here is updated by hand.
 */
#include "gallery/Pages.h"

namespace quarn::gallery {
namespace {

using namespace palette;

/// A place of a grid that faces the camera, three wide and four high, with a name under it.
Node Stand(Node world, int index, const std::string& name) {
    // The remainder picks the column and the whole-number division the row. Index 7 is in the
    // middle column of the third row: x = (1 - 1) * 4.3 = 0 and y = 9.2 - 2 * 5.2 = -1.2.
    const Vec3 place{float(index % 3 - 1) * 4.3f, 9.2f - float(index / 3) * 5.2f, 0};
    // The camera is pitched down by the same 20 degrees, so turning the place tilts the whole grid
    // square to the view. If one angle changes, the other has to follow. The stand itself isn't
    // turned, which is why the caption's offset needs the same rotation to appear straight below.
    const Node stand = world.Child(name).At(Euler(20, 0, 0) * place);
    auto& caption = stand.Child("Caption").At(Euler(20, 0, 0) * Vec3{0, -2.3f, 0}).Add<WorldText>();
    caption.text = name;
    caption.style.size = 0.5f;
    caption.facesCamera = true;
    return stand;
}

void Spin(Node node, Vec3 degrees, float seconds) {
    // Linear easing keeps the speed even where one round meets the next; with a full 360 degrees
    // the join can't be seen.
    tween::LocalRotate(node, degrees, seconds).Relative().Eased(Ease::Linear).Loops(kForever);
}

void Shapes(Sheet sheet) {
    // Half an outline: x is the distance from the axis and y the height. It begins and ends at x =
    // 0, which closes the vase at the bottom and the top.
    const Vec2 vase[] = {{0, -1.3f}, {0.7f, -1.3f}, {1.2f, -0.3f}, {0.5f, 0.7f}, {0.8f, 1.3f}, {0, 1.3f}};
    const Vec2 arrow[] = {{0, 1.4f},      {1.3f, 0},  {0.5f, 0}, {0.5f, -1.3f},
                          {-0.5f, -1.3f}, {-0.5f, 0}, {-1.3f, 0}};
    // Samples that give only a name and a mesh fall back to the "Lit" shader; the last three name
    // their own. The twelve samples fill the grid of three by four exactly, so one more would
    // start a fifth row.
    const struct {
        const char* name;
        Mesh mesh;
        const char* shader = "Lit";
    } samples[] = {
        {"Sphere", shapes::Sphere(1.4f, 40).Painted(kCoin)},
        {"Box", shapes::Box(Vec3{2.1f}, 0.2f).Painted(kRose)},
        {"Cylinder", shapes::Cylinder(1.4f, 1.4f, 0.15f).Painted(kMint)},
        {"Cone", shapes::Cone(1.3f, 2.6f).Painted(kGo)},
        {"Torus", shapes::Torus(1.1f, 0.45f).Turned({-35, 0, 0}).Painted(kOrange)},
        {"Lathe", shapes::Lathe(vase).Painted(kSky)},
        {"Extrude", shapes::Extrude(arrow, 0.7f, 0.1f).Painted(kDanger)},
        {"Lettering", shapes::Lettering("Q8", 0.3f).Scaled(Vec3{1.7f}).Painted(kPaper)},
        {"Faceted", shapes::Sphere(1.4f, 8).Faceted().Painted(kMint)},
        {"Toon", shapes::Sector(0.6f, 1.7f, 0.6f, 0, 280, 0.08f), "Toon"},
        {"Striped", shapes::Sector(4.9f, 13.5f, 4, 0, 280, 0.6f), "ToonStriped"},
        {"Glass", shapes::Sphere(1.4f, 40), "Glass"},
    };
    for (int index = 0; const auto& [name, mesh, shader] : samples) {
        const Node solid =
            Solid(Stand(sheet.world, index++, name), "Solid", Share(mesh), Material::Create(shader));
        // Only shrinks, and goes by width alone: a mesh 2.8 wide keeps its size, while one 6.8
        // wide is halved to 3.4.
        solid.Scaled(std::min(1.f, 3.4f / mesh.CalculateBounds().Size().x));
        // Turned to -40 first, because the tween starts from the current rotation. It swings to 40
        // in three seconds and back again, slowing at both ends.
        tween::LocalRotate(solid.Turned({0, -40, 0}), {0, 40, 0}, 3)
            .Eased(Ease::InOutSine)
            .Loops(kForever, Loop::Yoyo);
    }
}

// Sets what the samples have in common, on its own copy, so that the table below holds only what
// makes each one different.
Emitter Endless(const char* sprite, Emitter emitter) {
    emitter.sprite = Sprite::Named(sprite);
    emitter.loops = emitter.playsOnEnable = true;
    return emitter;
}

void Effects(Sheet sheet) {
    // Still opaque at half of a particle's life and fully clear at its end, so particles don't
    // vanish abruptly.
    const ColorGradient fading{{0.5f, kWhite}, {1, kWhite.WithAlpha(0)}};
    const std::pair<const char*, Emitter> samples[] = {
        {"Burst", Endless("fx/star", {.burst = 24,
                                      .lifetime = {1},
                                      .speed = {2, 6},
                                      .size = {0.4f, 0.8f},
                                      .spin = {-200, 200},
                                      .colors = {kCoin, kGold},
                                      .colorOverLife = fading,
                                      .drag = 2.5f})},
        {"Fire", Endless("fx/flame", {.rate = 40,
                                      .shape = Emitter::Shape::Cone,
                                      .radius = 0.4f,
                                      .coneAngle = 10,
                                      .lifetime = {0.5f, 0.9f},
                                      .speed = {1.5f, 3},
                                      .size = {1, 1.6f},
                                      .colorOverLife = {{0, kGold}, {0.4f, kOrange}, {1, kDanger}},
                                      .sizeOverLife = {{0, 1}, {1, 0}}})},
        {"Ring", Endless("fx/disc", {.additive = true,
                                     .rate = 70,
                                     .shape = Emitter::Shape::Ring,
                                     .radius = 0.9f,
                                     .size = {0.15f, 0.3f},
                                     .colors = {kMint, kSky},
                                     .colorOverLife = fading})},
        {"Fountain", Endless("fx/square", {.rate = 50,
                                           .shape = Emitter::Shape::Cone,
                                           .coneAngle = 18,
                                           .lifetime = {1.2f},
                                           .speed = {4, 5},
                                           .size = {0.3f},
                                           .spin = {-300, 300},
                                           .aspect = 0.6f,
                                           .flutter = {1, 2},
                                           .colors = {kCoin, kRose, kMint},
                                           .gravity = {0, -8, 0}})},
        {"Sparks", Endless("fx/spark", {.rate = 14,
                                        .shape = Emitter::Shape::Box,
                                        .box = Vec3{3},
                                        .speed = {0},
                                        .size = {0.6f, 1.2f},
                                        .sizeOverLife = {{0, 0}, {0.4f, 1}, {1, 0}}})},
    };
    // Leaves the top row to the sprite, which takes index 1 below. The five emitters get 3 to 7
    // and the trail gets 8, the last place of the third row.
    int index = 3;
    for (const auto& [name, emitter] : samples)
        Particles(Stand(sheet.world, index++, name), "Particles", emitter);

    // The ball sits 1.2 from the centre of this node, so spinning the node carries it round a
    // circle. A round takes one second and the trail lasts 0.6, so it covers about 216 degrees and
    // never closes into a ring.
    const Node orbit = Stand(sheet.world, index++, "Trail").Child("Orbit");
    auto& trail = Solid(orbit, "Ball", Share(shapes::Sphere(0.4f).Painted(kCoin)), Material::Create("Lit"))
                      .At(1.2f, 0)
                      .Add<TrailRenderer>();
    trail.width = 0.7f;
    trail.seconds = 0.6f;
    trail.color = kGold.WithAlpha(0.7f);
    Spin(orbit, {0, 0, 360}, 1);

    auto& sprite = Stand(sheet.world, 1, "Sprite").Add<SpriteRenderer>();
    sprite.sprite = Sprite::Named("icons/gift");
    sprite.size = Vec2{3};
}

} // namespace

std::vector<Page> WorldPages() {
    return {{"Shapes", Shapes}, {"Particles", Effects}};
}

} // namespace quarn::gallery
