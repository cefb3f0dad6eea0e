/*
 * Models a treasure chest out of simple shapes and equips it to open. Body and Lid are separate
 * meshes, because the lid hangs from a "Hinge" node that turns, and the treasure is a third so
 * that it can be hidden alone. Chest assembles them through Prop, which shares meshes by name and
 * variant. AddOpening then looks the hinge up by name, so it needs a chest that was built here.
 */
#include "content/props/Chest.h"

#include "content/props/Props.h"
#include "meta/map/SagaMapChestTweens.h"

namespace quarn {
namespace {

using namespace shapes;

constexpr float kWidth = 0.96f, kDepth = 0.66f, kBoxHeight = 0.46f;
/// Where the two metal straps run, and how far they stand out.
constexpr float kStrapX = 0.33f, kStrapWidth = 0.13f, kRelief = 0.025f;

Mesh Strapped(const Mesh& strap) {
    return strap.Moved({-kStrapX, 0, 0}) + strap.Moved({kStrapX, 0, 0});
}

/// A band round the box at one height.
Mesh Band(float y) {
    // It stands out by kRelief on each side, so it measures 1.01 by 0.71 round a box of 0.96 by
    // 0.66.
    return Box({kWidth + 2 * kRelief, 0.08f, kDepth + 2 * kRelief}, 0.02f).Moved({0, y, 0});
}

// A dark slab set in 0.05 from each side. It closes the solid box and lid where they meet, and
// looks like an empty inside once the chest is open.
Mesh Hollow(Color wood, float y) {
    return Box({kWidth - 0.1f, 0.02f, kDepth - 0.1f}).Painted(wood.Darker(0.55f)).Moved({0, y, 0});
}

Mesh Body(const ChestColors& colors) {
    // Shapes are centred on their origin, so this lifts the box to stand on the ground. It is 0.44
    // high and spans 0.01 to 0.45, where the dark slab begins.
    const Vec3 middle{0, kBoxHeight / 2, 0};
    // At 1.5 reliefs the straps are a little shallower than the bands, so their faces don't
    // coincide and flicker where they cross.
    const Mesh straps =
        Strapped(Box({kStrapWidth, kBoxHeight - 0.02f, kDepth + 1.5f * kRelief}, 0.01f)).Moved(middle);
    return Box({kWidth, kBoxHeight - 0.02f, kDepth}, 0.02f).Moved(middle).Painted(colors.wood.Darker(0.1f)) +
           (straps + Band(0.04f) + Band(kBoxHeight - 0.04f)).Painted(colors.metal) +
           Hollow(colors.wood, kBoxHeight);
}

/// Half a barrel lying along x.
Mesh Vault(float radius, float length) {
    constexpr int kSteps = 10;
    // Eleven points from one side over the top to the other, flattened to 0.85 of a half circle.
    // With a radius of 0.33 the top is at 0.28, and the final lift of 0.05 makes it 0.33, or 0.79
    // above the ground on the closed chest.
    std::vector<Vec2> arch;
    for (int i = 0; i <= kSteps; ++i)
        arch.push_back(radius *
                       Vec2{std::cos(kPi * float(i) / kSteps), 0.85f * std::sin(kPi * float(i) / kSteps)});
    return Extrude(arch, length, 0.015f).Turned({0, 90, 0}).Moved({0, 0.05f, 0});
}

/// With its hinge on the origin.
Mesh Lid(const ChestColors& colors) {
    const Vec3 lock{0, 0, -kDepth / 2 - 0.04f};
    const Mesh metal = Strapped(Vault(kDepth / 2 + kRelief, kStrapWidth)) + Band(0.04f) +
                       Box({0.22f, 0.28f, 0.07f}, 0.03f).Moved(lock);
    const Mesh keyhole =
        Sphere(0.04f, 8).Moved({0, 0.025f, 0}) + Box({0.035f, 0.1f, 0.05f}).Moved({0, -0.025f, 0});
    // The keyhole is pushed 0.02 forward of the lock's centre, so its slot ends 0.01 in front of
    // the lock's face and isn't buried in it.
    const Mesh lid = Vault(kDepth / 2, kWidth).Painted(colors.wood) + metal.Painted(colors.metal) +
                     Hollow(colors.wood, 0) + keyhole.Painted(palette::kInk).Moved(lock - kForward * 0.02f);
    // The lid is modelled round its middle. Moving it half a depth forward puts its back edge on
    // the origin, and the hinge node, half a depth behind the chest's middle, brings it back over
    // the box.
    return lid.Moved({0, 0, -kDepth / 2});
}

Mesh Treasure() {
    // A flattened mound with seven coins across it, from x -0.27 to 0.27. The middle coin lies
    // highest, at 0.13, and the outer ones at 0.085, low enough for the closed lid to cover them.
    Mesh heap = Sphere(1, 10).Scaled({0.38f, 0.12f, 0.24f}).Painted(palette::kCoin);
    const Mesh coin = Cylinder(0.09f, 0.03f, 0, 10).Painted(palette::kGold);
    for (int i = 0; i < 7; ++i)
        heap += coin.Turned({20, 77 * i, 0})
                    .Moved({0.09f * float(i - 3), 0.13f - 0.015f * float(std::abs(i - 3)),
                            i % 2 ? 0.08f : -0.08f});
    return heap.Moved({0, kBoxHeight, 0});
}

std::string NameOf(Color color) {
    return fmt::format("{},{},{}", color.r, color.g, color.b);
}

} // namespace

Node Chest(Node parent, const ChestColors& colors) {
    // Both colours belong to the key of the shared mesh. Without them a second chest in other
    // colours would get the first one's mesh. The treasure has fixed colours and needs no variant.
    const std::string variant = NameOf(colors.wood) + "/" + NameOf(colors.metal);
    const Node chest = parent.Child("Chest");
    Prop(
        chest, "ChestBody", [=] { return Body(colors); }, variant);
    Prop(chest, "Treasure", Treasure);
    Prop(
        chest.Child("Hinge").At(0, kBoxHeight, kDepth / 2), "ChestLid", [=] { return Lid(colors); }, variant);
    return chest;
}

SagaMapChestOpenningTween& AddOpening(Node root, Node chest) {
    auto& opening = root.Add<SagaMapChestOpenningTween>();
    opening.hinge = chest.Find("Hinge");
    opening.timeFactor = 0.09f;
    opening.yMovementAmplitude = 0.35f;

    // Behind the chest, whose lock faces -z, so the rays show round it.
    const Node rays = root.Child("Rays").At(0, 0.75f, 1.1f);
    opening.RayContainer = rays;
    opening.Rays1 = WorldSprite(rays, "Rays1", "shapes/sunburst", 4.4f, palette::kGold);
    opening.Rays2 = WorldSprite(rays, "Rays2", "shapes/sunburst", 3.2f, kWhite.WithAlpha(0.8f));
    opening.smokeFX = Particles(root, "Smoke",
                                {.sprite = Sprite::Named("fx/disc"),
                                 .burst = 12,
                                 .shape = Emitter::Shape::Ring,
                                 .radius = 0.3f,
                                 .lifetime = {0.4f, 0.7f},
                                 .speed = {1, 1.8f},
                                 .size = {0.2f, 0.36f},
                                 .sizeOverLife = {{0, 1}, {1, 0}},
                                 .gravity = {0, 1, 0},
                                 .drag = 3});
    // Gravity is strong for the speed: a coin thrown straight up at 5.4 rises about 1.8 before it
    // falls. Each shrinks away in the last quarter of its life.
    opening.coinFX = Particles(root, "Coins",
                               {.sprite = Sprite::Named("icons/coin"),
                                .burst = 18,
                                .shape = Emitter::Shape::Cone,
                                .coneAngle = 20,
                                .lifetime = {0.9f, 1.3f},
                                .speed = {3.4f, 5.4f},
                                .size = {0.2f, 0.28f},
                                .flutter = {0.8f, 1.6f},
                                .sizeOverLife = {{0.75f, 1}, {1, 0}},
                                .gravity = {0, -8, 0}})
                         .At(0, 0.5f);
    return opening;
}

} // namespace quarn
