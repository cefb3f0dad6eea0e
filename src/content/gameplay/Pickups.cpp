/*
 * Builds the things that float in the ball's lane as templates: a tagged trigger sphere with an
 * animated model, a sparkle, and a component that watches for the taking. The public templates go
 * through Pickup, which has Floating make the objects and then sets the sound on the TakenEffect
 * that Floating put on the root. The effect sits on the root and not on the pickup, so it can
 * still act once the pickup is switched off.
 */
#include "content/gameplay/Pickups.h"

#include "content/gameplay/Paints.h"
#include "content/gameplay/Rings.h"
#include "content/style/Style.h"

namespace quarn::pickups {
namespace {

using namespace palette;

constexpr float kTriggerRadius = 1.9f;

/// Shows that a pickup has been taken. The ball may still decline it, so this looks at what the ball did.
class TakenEffect final : public Component {
public:
    Ref<Object> pickup, model;
    Ref<ParticleSystem> sparkle;
    std::string sound;

private:
    // The tag as it stood at the start. From then on the pickup counts as taken once it is
    // retagged, switched off or destroyed.
    void OnFirstFrame() override { tag_ = pickup->tag; }
    void OnLateUpdate() override {
        if (pickup && pickup->IsActiveSelf() && pickup->tag == tag_) return;
        // Comes before any of the returns and effects below, so that the taking is handled once
        // and not again on the next frame.
        SetEnabled(false);
        if (!pickup) return;
        model->SetActive(false);
        // The sparkle moves out to the root first, because under a pickup that is switched off it
        // would not be seen. If it is no longer under the pickup it is left alone, but the sound
        // still plays.
        if (sparkle->object.IsUnder(*pickup)) {
            sparkle->object.SetParent(object);
            sparkle->Play();
        }
        if (!sound.empty()) audio::Play(object, sound);
    }

    std::string tag_;
};

// Over a loop of t from 0 to 1 the bob makes two full swings and the sway one, and both end where
// they began, so the loop has no jump. At t = 0.125 the model is at its highest, 0.35, and is
// turned by 32 * sin(45°), about 22.6 degrees.
void Hover(Object& model, float t) {
    model.SetLocalPosition({0, 0.35f * std::sin(t * 4 * kPi), 0});
    // It stays face on to the player, however the tower is turned, and sways a little.
    model.SetEulerAngles({25, 32 * std::sin(t * 2 * kPi), 0});
}

/// An outline with a smaller, lighter copy standing out of both faces.
Mesh Emblem(const std::vector<Vec2>& outline, Color rim, Color heart) {
    // The heart is 1 deep against the rim's 0.7, so it stands out by 0.15 on each face. Its z must
    // stay unscaled: at 0.62 it would sink inside the rim.
    return shapes::Extrude(outline, 0.7f, 0.14f).Painted(rim) +
           shapes::Extrude(outline, 1.f, 0.14f).Scaled({0.62f, 0.62f, 1}).Painted(heart);
}

Mesh Chevrons() {
    const std::vector<Vec2> outline{{0, -0.9f}, {1.6f, 0.4f},  {1.6f, 1.3f},
                                    {0, 0.1f},  {-1.6f, 1.3f}, {-1.6f, 0.4f}};
    const Mesh chevron = shapes::Extrude(outline, 0.8f, 0.14f);
    // The copies are 1.3 apart and 1 high in the middle, which leaves a gap of 0.3 there: the
    // lower ends at 0.1 - 0.8 = -0.7 and the upper begins at -0.9 + 0.5 = -0.4.
    return chevron.Moved({0, -0.8f, 0}).Painted(kGo) +
           chevron.Moved({0, 0.5f, 0}).Painted(Color::Hex(0xB6F53C));
}

Mesh Buckler() {
    return Emblem({{0, -1.9f},
                   {1.1f, -1},
                   {1.5f, 0.1f},
                   {1.5f, 1.3f},
                   {0, 1.8f},
                   {-1.5f, 1.3f},
                   {-1.5f, 0.1f},
                   {-1.1f, -1}},
                  kSky, kWhite);
}

Mesh Flame() {
    return Emblem({{0, -1.7f},
                   {0.9f, -1.45f},
                   {1.45f, -0.6f},
                   {1.35f, 0.4f},
                   {0.8f, 1.1f},
                   {0.1f, 2.1f},
                   {-0.35f, 1.2f},
                   {-0.5f, 0.5f},
                   {-1.05f, 0.95f},
                   {-1.45f, -0.4f},
                   {-0.95f, -1.4f}},
                  Color::Hex(0xFF5A1F), kGold);
}

// The builder runs after this call has returned, so it captures copies. For `tag` and `sound` it
// copies only the pointer, so they must be literals or outlive the template.
Template Pickup(const char* tag, MeshPtr mesh, Color glow, const char* sound = "") {
    return {tag, [=](Node root) {
                Floating(root, tag, mesh, glow);
                root.Get<TakenEffect>().sound = sound;
            }};
}

} // namespace

Node Floating(Node root, std::string tag, MeshPtr mesh, Color glow) {
    root->reach = 2 * rings::kLaneRadius;
    const Node pickup = root.Child("Pickup").Tagged(std::move(tag)).At(0, 0, -rings::kLaneRadius);
    pickup.Add<Collider>(Shape::Sphere(kTriggerRadius), true);

    // Made before the sparkle, as the header promises the model as the first child and the sparkle
    // as the second.
    const Node model = Solid(pickup, "Model", std::move(mesh), Paints::Get().painted);
    model.Add<Animator>().AddState({.name = "Hover", .seconds = 2.8f, .pose = Hover, .loops = true});
    // Hangs under the model, so that it bobs along, vanishes with it when the pickup is taken, and
    // does not upset the order of the pickup's own children.
    auto& halo = model.Child("Halo").At(0, 0, 0.8f).Add<SpriteRenderer>();
    halo.sprite = Sprite::Named("fx/soft_dot");
    halo.color = glow.Lighter(0.5f).WithAlpha(0.8f);
    halo.size = Vec2{7.5f};
    halo.facesCamera = true;

    auto& effect = root.Add<TakenEffect>();
    effect.pickup = pickup;
    effect.model = model;
    effect.sparkle = Particles(pickup, "Sparkle",
                               {.sprite = Sprite::Named("fx/star"),
                                .burst = 14,
                                .lifetime = {0.3f, 0.55f},
                                .speed = {10, 22},
                                .size = {0.9f, 1.7f},
                                .spin = {-300, 300},
                                .colors = {glow, kWhite},
                                .sizeOverLife = {{0, 1}, {1, 0}},
                                .drag = 4});
    return pickup;
}

MeshPtr CoinMesh() {
    return SharedMesh("Coin", [] {
        const Mesh coin = shapes::Cylinder(1.4f, 0.45f, 0.12f, 24).Painted(kCoin) +
                          shapes::Torus(0.95f, 0.14f, 24).Scaled({1, 2.4f, 1}).Painted(kOrange);
        // Both parts are made lying flat round the y axis, so the torus is stretched through the
        // coin's thickness before this quarter turn stands the whole coin up to face along z.
        return coin.Turned({90, 0, 0});
    });
}

Template Boost() {
    return Pickup("Boost", SharedMesh("Chevrons", Chevrons), kGo);
}
Template Shield() {
    return Pickup("shield", SharedMesh("Buckler", Buckler), kSky);
}
Template Fever() {
    return Pickup("fever", SharedMesh("Flame", Flame), kOrange, "fever_start");
}
Template Coin() {
    return Pickup("Coin", CoinMesh(), kCoin, "coin");
}

} // namespace quarn::pickups
