/*
 * Models what stands in the map's sea, from islands and icebergs to a sailboat, out of a few
 * simple solids. The helpers shape parts that rest on y = 0, and Group plants scaled copies of one
 * part at given spots. The public functions add painted parts into a single mesh, some of them on
 * the base that Sandbank or Lawn makes. No state is kept between calls, so a call builds its mesh
 * anew.
 */
#include "content/map/Islets.h"

#include "content/style/Palette.h"

namespace quarn::islets {
namespace {

using namespace shapes;
using namespace palette;

constexpr Color kSand = Color::Hex(0xFBDD9A), kGrass = Color::Hex(0x62D677), kLeaf = Color::Hex(0x22A866);
constexpr Color kBark = Color::Hex(0xB9783F), kStone = Color::Hex(0x9D9BC9), kIce = Color::Hex(0xD5F1FF);

/// Where one of a group stands, and how large it is.
struct Spot {
    float x, z, scale;
};

// The turn, in degrees, comes from x, so that copies do not look alike without another number per
// spot: x = -0.25 gives -175, and x = 0 gives none. Scaling and turning come before the move, so
// they leave the spot itself where it was given.
Mesh Group(const Mesh& one, float ground, std::initializer_list<Spot> spots) {
    Mesh group;
    for (const auto& [x, z, scale] : spots)
        group += one.Scaled(Vec3{scale}).Turned({0, 700 * x, 0}).Moved({x, ground, z});
    return group;
}

// The profile runs from the rim up to the axis and has no underside, so a dome is open below and
// has to rest on or in something.
Mesh Dome(float radius, float height, int segments = 16) {
    const Vec2 profile[] = {
        {radius, 0}, {0.88f * radius, 0.5f * height}, {0.55f * radius, 0.87f * height}, {0, height}};
    return Lathe(profile, segments);
}

/// Stands on y = 0, as do the two below.
Mesh Post(float bottomRadius, float topRadius, float height, int segments = 10) {
    // The rim's point is given twice, to end the wall and to begin the lid. The base stays open.
    const Vec2 profile[] = {{bottomRadius, 0}, {topRadius, height}, {topRadius, height}, {0, height}};
    return Lathe(profile, segments);
}

Mesh Spire(float radius, float height, int segments) {
    // The cone is centred on its origin; half its height lifts the base to y = 0.
    return Cone(radius, height, segments).Moved({0, height / 2, 0}).Faceted();
}

Mesh Boulder(Color color) {
    return Dome(0.2f, 0.22f, 6).Faceted().Painted(color);
}

Mesh Lawn(Color grass = kGrass) {
    return Sandbank() + Dome(0.42f, 0.13f).Painted(grass).Moved({0, 0.05f, 0});
}

// The trunk is four joints, leaning 0, 7, 14 and 21 degrees, which bends it into a curve. It ends
// about 0.66 up and 0.12 to the side, and the fronds are moved to that point.
Mesh Palm() {
    Mesh palm;
    Vec3 top{0};
    for (int joint = 0; joint < 4; ++joint) {
        const Vec3 lean{0, 0, -7 * joint};
        palm += Post(0.04f, 0.055f, 0.18f, 6)
                    .Turned(lean)
                    .Moved(top)
                    .Painted(kBark.Lighter(joint % 2 ? 0.15f : 0));
        // Goes on by 0.17 along a joint 0.18 long, so that the next joint starts inside this one
        // and the bend shows no gap.
        top += Euler(lean) * kUp * 0.17f;
    }
    // Moved outwards before it is turned, so that the six turns of 60 degrees below spread the
    // fronds round the trunk. The tilt of 20 makes the tips droop.
    const Mesh frond =
        Cone(1, 1, 6).Scaled({0.09f, 0.05f, 0.23f}).Moved({0, 0.03f, 0.18f}).Turned({20, 0, 0});
    for (int i = 0; i < 6; ++i) palm += frond.Turned({0, 60 * i, 0}).Moved(top).Painted(i % 2 ? kLeaf : kGo);
    return palm;
}

Mesh Pine() {
    Mesh pine = Post(0.04f, 0.04f, 0.14f, 6).Painted(kBark);
    // Tiers rise by 0.17 but are 0.34 high, so each upper one starts halfway up the one below.
    // Their radii go 0.22, 0.17, 0.12.
    for (float tier = 0; tier < 3; ++tier)
        pine += Spire(0.22f - 0.05f * tier, 0.34f, 7)
                    .Moved({0, 0.1f + 0.17f * tier, 0})
                    .Painted(kLeaf.Lighter(0.07f * tier));
    return pine;
}

Mesh Toadstool() {
    Mesh cap = Dome(0.26f, 0.2f, 12).Painted(kDanger.Lighter(0.12f));
    // A spot is raised above the middle of the cap and then swung down about the cap's base, by 36
    // or 52 degrees in turn, so the five do not form an even ring.
    for (int i = 0; i < 5; ++i)
        cap +=
            Dome(0.05f, 0.025f, 6).Moved({0, 0.21f, 0}).Turned({i % 2 ? 52 : 36, 72 * i, 0}).Painted(kPaper);
    return Post(0.09f, 0.06f, 0.34f, 8).Painted(kPaper) + cap.Moved({0, 0.3f, 0});
}

/// A tapering tower in bands of red and white.
Mesh Striped(float bottomRadius, float topRadius, float height, int bands) {
    Mesh tower;
    // The top of one band has the radius of the next one's bottom, so the wall is unbroken: three
    // bands from 0.28 to 0.1 meet at 0.22 and 0.16. Without the casts, the whole-number division
    // would give 0 for every band but the end.
    const auto radiusAt = [&](int band) { return Lerp(bottomRadius, topRadius, float(band) / float(bands)); };
    const float step = height / float(bands);
    for (int band = 0; band < bands; ++band)
        tower += Post(radiusAt(band), radiusAt(band + 1), step)
                     .Moved({0, step * float(band), 0})
                     .Painted(band % 2 ? kPaper : kDanger);
    return tower;
}

} // namespace

Mesh Sandbank() {
    return Dome(0.52f, 0.1f, 20).Painted(kSand);
}

Mesh Palms() {
    // The ground is a little below the sandbank's crown, at 0.1, so the trunks sink into the sand
    // and their open bases stay hidden.
    return Sandbank() + Group(Palm(), 0.06f, {{-0.02f, 0.12f, 1.15f}, {-0.25f, -0.1f, 0.75f}}) +
           Group(Boulder(kStone), 0.04f, {{0.26f, -0.16f, 0.55f}});
}

Mesh Pines() {
    return Lawn() +
           Group(Pine(), 0.1f, {{0.04f, 0.14f, 1.15f}, {-0.22f, -0.06f, 0.85f}, {0.2f, -0.16f, 0.68f}});
}

Mesh Toadstools() {
    return Lawn() +
           Group(Toadstool(), 0.1f, {{-0.08f, 0.1f, 1.25f}, {0.25f, -0.08f, 0.72f}, {-0.12f, -0.26f, 0.5f}});
}

Mesh Iceberg() {
    return Post(0.52f, 0.47f, 0.11f, 7).Faceted().Painted(kWhite) +
           Group(Spire(0.28f, 0.7f, 5).Painted(kIce), 0.1f,
                 {{-0.04f, 0.1f, 1.1f}, {0.22f, -0.08f, 0.65f}, {-0.22f, -0.16f, 0.45f}});
}

Mesh Volcano() {
    const Color basalt = Color::Hex(0x7A5A86);
    // Starts 0.02 below the crater's edge, where the slope is as wide as the lava, so no gap shows
    // between them.
    const Mesh lava = Post(0.2f, 0.145f, 0.12f, 8).Faceted().Painted(kOrange) +
                      Dome(0.11f, 0.04f, 8).Moved({0, 0.12f, 0}).Painted(kGold);
    return Sandbank() + Post(0.43f, 0.19f, 0.46f, 8).Faceted().Painted(basalt) + lava.Moved({0, 0.44f, 0}) +
           Group(Sphere(0.1f, 8).Painted(kPaper), 0.78f, {{0, 0, 0.7f}, {0.1f, 0.16f, 1.1f}});
}

Mesh Crystals() {
    const Mesh shard = Post(0.08f, 0.12f, 0.5f, 5).Faceted() + Spire(0.12f, 0.2f, 5).Moved({0, 0.5f, 0});
    const Color colors[] = {kRose, kMint, kVideo.Lighter(0.4f), kRose.Lighter(0.4f)};
    Mesh reef = Dome(0.5f, 0.16f, 8).Faceted().Painted(kStone) +
                shard.Scaled(Vec3{1.25f}).Painted(kVideo.Lighter(0.25f));
    // The order matters: each shard is tilted, moved off the middle, and only then turned about
    // it. With the turn before the move, all four would stand on one spot.
    for (int i = 0; i < 4; ++i)
        reef += shard.Scaled(Vec3{0.75f})
                    .Turned({28, 0, 0})
                    .Moved({0, 0.04f, 0.12f})
                    .Turned({0, 90 * i, 0})
                    .Painted(colors[i]);
    return reef;
}

Mesh Lighthouse() {
    // The lantern is built from y = 0 and then set at 0.85, which is the tower's foot at 0.1 plus
    // its height of 0.75. A change to either has to be made there too.
    const Mesh lantern = Post(0.18f, 0.18f, 0.04f).Painted(kInk) + Post(0.1f, 0.1f, 0.2f).Painted(kGold) +
                         Spire(0.17f, 0.16f, 10).Moved({0, 0.2f, 0}).Painted(kDanger);
    return Lawn() + Striped(0.2f, 0.12f, 0.75f, 5).Moved({0, 0.1f, 0}) + lantern.Moved({0, 0.85f, 0}) +
           Group(Boulder(kStone), 0.05f, {{0.3f, -0.15f, 0.7f}});
}

Mesh Sailboat() {
    const Vec2 mainsail[] = {{0.03f, 0.26f}, {0.42f, 0.26f}, {0.03f, 0.9f}},
               jib[] = {{-0.34f, 0.26f}, {-0.03f, 0.26f}, {-0.03f, 0.74f}};
    // The sand-coloured post is 0.01 higher than the hull and narrower than its top, so it shows
    // as a deck inside a red rim. Only the hull is narrowed to 0.45; the mast stays round.
    const Mesh hull = Post(0.36f, 0.48f, 0.15f, 12).Painted(kDanger.Lighter(0.1f)) +
                      Post(0.41f, 0.41f, 0.16f, 12).Painted(kSand);
    return hull.Scaled({1, 1, 0.45f}) + Post(0.02f, 0.02f, 0.95f, 6).Painted(kBark) +
           Extrude(mainsail, 0.03f).Painted(kPaper) + Extrude(jib, 0.03f).Painted(kGold);
}

Mesh Rocks() {
    return Group(Boulder(kStone), 0, {{-0.08f, 0.08f, 1.9f}, {0.27f, -0.1f, 1.1f}, {-0.16f, -0.3f, 0.75f}});
}

Mesh Buoy() {
    // The ball reaches from 0.84 to 1.16 and so covers the top of the tower, at 0.9.
    return Dome(0.48f, 0.22f, 12).Painted(kPaper) + Striped(0.28f, 0.1f, 0.9f, 3) +
           Sphere(0.16f, 8).Moved({0, 1, 0}).Painted(kCoin);
}

Mesh LilyPads() {
    Mesh flower = Sphere(0.05f, 6).Painted(kGold);
    for (int i = 0; i < 6; ++i)
        flower += Spire(0.06f, 0.18f, 4).Turned({55, 60 * i, 0}).Painted(kRose.Lighter(0.35f));
    // The flower repeats the x and z of the first, larger pad; move them together.
    return Group(Post(0.28f, 0.27f, 0.03f, 12).Painted(kGrass), 0.02f,
                 {{-0.14f, 0.08f, 1.1f}, {0.3f, -0.16f, 0.7f}}) +
           flower.Moved({-0.14f, 0.1f, 0.08f});
}

} // namespace quarn::islets
