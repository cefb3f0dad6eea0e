/*
 * Puts meshes, sounds and particle effects on new child objects. The two confetti effects start
 * from one shared description of paper scraps and add their own shape, speed and fall, while the
 * sparkles describe themselves in full; `Particles` then hands the finished emitter to a
 * `ParticleSystem`.
 */
#include "content/style/Stagecraft.h"

#include "content/style/Palette.h"

namespace quarn {
namespace {

// Holds what both confetti effects share; rate or burst, shape, lifetime and motion are left to
// the caller.
Emitter PaperScraps() {
    using namespace palette;
    return {.playsOnEnable = true,
            .size = {24, 36},
            .rotation = {0, 360},
            .spin = {-200, 200},
            .aspect = 0.55f,
            .flutter = {0.6f, 1.8f},
            .colors = {kCoin, kMint, kRose, kSky, kGo, kPaper},
            .colorOverLife = {{0.75f, kWhite}, {1, kWhite.WithAlpha(0)}},
            .worldSpace = false,
            .unscaled = true};
}

} // namespace

Node Solid(Node parent, std::string name, MeshPtr mesh, MaterialPtr material) {
    const Node solid = parent.Child(std::move(name));
    solid.Add<MeshRenderer>(std::move(mesh), std::move(material));
    return solid;
}

// The name alone is the key: a second call with the same name gets the first mesh, whatever model
// it passes. The model is moved into the loader, which may run it later in the lookup.
MeshPtr SharedMesh(std::string_view name, std::function<Mesh()> model) {
    return resources::Shared(fmt::format("Meshes/{}", name),
                             [model = std::move(model)] { return Share(model()); });
}

Node Sound(Node parent, std::string clip) {
    // The clip's name is copied here, since the next line moves it away.
    const Node sound = parent.Child(clip);
    sound.Add<AudioSource>(std::move(clip));
    return sound;
}

Node Particles(Node parent, std::string name, Emitter emitter) {
    const Node particles = parent.Child(std::move(name));
    particles.Add<ParticleSystem>(std::move(emitter));
    return particles;
}

Node Confetti(Node parent) {
    Emitter rain = PaperScraps();
    rain.rate = 36;
    rain.loops = true;
    rain.shape = Emitter::Shape::Box;
    // As wide as the canvas, not the parent, and measured once, when this is built.
    rain.box = {canvas::Size().x, 40, 0};
    rain.lifetime = {2.5f, 4.5f};
    rain.speed = {-700, -150};
    rain.gravity = {0, -260, 0};
    rain.drag = 0.7f;
    return Particles(parent, "Confetti", rain).Top(-50);
}

Node ConfettiBurst(Node parent) {
    // With neither rate nor loop set, the 90 scraps come once and are gone after 2.6 seconds at
    // most. The strong drag soon slows their fast start.
    Emitter burst = PaperScraps();
    burst.burst = 90;
    burst.shape = Emitter::Shape::Cone;
    burst.coneAngle = 55;
    burst.lifetime = {1.6f, 2.6f};
    burst.speed = {900, 2600};
    burst.gravity = {0, -1300, 0};
    burst.drag = 2.4f;
    return Particles(parent, "ConfettiBurst", burst);
}

// A sparkle grows from nothing to full size at 0.4 of its life and shrinks away again, so none
// pops in or out.
Node Sparkles(Node parent, float radius) {
    return Particles(parent, "Sparkles",
                     {.sprite = Sprite::Named("shapes/sparkle"),
                      .rate = 9,
                      .loops = true,
                      .playsOnEnable = true,
                      .radius = radius,
                      .lifetime = {0.7f, 1.2f},
                      .speed = {10, 40},
                      .size = {36, 84},
                      .colors = {kWhite, palette::kGold},
                      .sizeOverLife = {{0, 0}, {0.4f, 1}, {1, 0}},
                      .worldSpace = false,
                      .unscaled = true});
}

} // namespace quarn
