/*
 * Builds three kinds of ring from a pattern in which certain characters mark special cells. Each
 * builder first lays the hub and the ordinary pieces, then walks the runs of its own characters
 * and adds sprung pads, magnet slabs or steps of different heights. Springy sits on a piece's
 * collider and moves the pad, which is a node apart from it.
 */
#include "content/gameplay/Paints.h"
#include "content/gameplay/RingParts.h"
#include "content/style/Style.h"

// Rings that are special for what the ball lands on, and have no moving parts.
namespace quarn::rings {
namespace {

using namespace palette;

/// Gives under the ball.
class Springy final : public Component {
public:
    Ref<Object> pad;

private:
    void OnContactEnter(const Contact&) override {
        // Only the visible pad is pushed down and swings back; the collider the ball rests on
        // stays where it is.
        tween::PunchPosition(pad, -kUp * 1.6f, 0.5f, {.vibrato = 12});
    }
};

Mesh Trampoline() {
    Mesh mesh =
        shapes::Cylinder(3.4f, 0.5f, 0.2f, 24).Painted(kInk) + shapes::Torus(3.4f, 0.5f, 24).Painted(kGold);
    for (const float radius : {1.f, 2.1f})
        mesh += shapes::Torus(radius, 0.2f, 20).Moved({0, 0.2f, 0}).Painted(kPaper);
    // The parts are built round the origin and moved to the lane together at the end, which keeps
    // them concentric.
    return mesh.Moved({0, kTop, kLaneRadius});
}

Mesh Horseshoe() {
    Mesh mesh = shapes::Sector(0.9f, 2.1f, 0.16f, -90, 90).Painted(kSky);
    // The arms are 1.2 wide about x = 1.5, so they span 0.9 to 2.1 and continue the bend's two
    // radii. The blue part ends at z = -1.3, where the white tip begins.
    for (const float x : {-1.5f, 1.5f}) {
        mesh += shapes::Box({1.2f, 0.16f, 1.3f}).Moved({x, 0, -0.65f}).Painted(kSky);
        mesh += shapes::Box({1.2f, 0.16f, 0.9f}).Moved({x, 0, -1.75f}).Painted(kWhite);
    }
    return mesh.Moved({0, kTop, kLaneRadius + 0.4f});
}

} // namespace

void Springboard(Node root, std::string_view pattern) {
    Hub(root, PlatformType::Special);
    Pieces(root, pattern);
    for (const Run& run : RunsOf(pattern, "o")) {
        const Node piece =
            Piece(root, run.first, run.cells, {Tones(0xE0620F, 0xFF9238, 0xFFD9A0), "Breakable"});
        const Node collider = piece.Find("Collider");
        collider.Add<Springy>().pad =
            Solid(piece, "Pad", SharedMesh("Trampoline", Trampoline), Paints::Get().painted);
        collider.Add<TouchSound>("spring");
    }
}

void Magnetic(Node root, std::string_view pattern) {
    Hub(root, PlatformType::Magnetic);
    Pieces(root, pattern);
    const std::vector<Run> runs = RunsOf(pattern, "o", 3);
    // On two solids the ball would be let go as it slid from one to the other.
    JoinedFloor(root, JoinedShape(runs), "Magnet").Add<TouchSound>("magnet");
    for (const Run& run : runs) {
        const Node slab = Slab(root, run, Tones(0x3D4666, 0x66739C, 0xAEBBDD));
        // A run of a single cell keeps a bare slab, as the horseshoe is 4.2 across.
        if (run.cells > 1)
            Solid(slab, "Horseshoe", SharedMesh("Horseshoe", Horseshoe), Paints::Get().painted);
    }
}

void Screw(Node root, std::string_view pattern) {
    Hub(root, PlatformType::Screw);
    Pieces(root, pattern);
    for (const Run& run : RunsOf(pattern, "0123456789")) {
        const int height = run.kind - '0';
        // Odd heights get pale tones and even ones the usual surface, so neighbouring heights can
        // be told apart.
        const Surface surface = height % 2 ? Surface{Tones(0xC9C2E0, 0xFFF8EE, 0xFFFFFF)} : Safe();
        const Node step = Piece(root, run.first, run.cells, surface).At(0, float(height));
        // The factor climbs in equal ratios from 1 at height 0 to 2 at height 9. Without the cast,
        // whole-number division would give 0 for every height below 9.
        step.Find("Collider").Add<TouchSound>("step", std::exp2(float(height) / 9));
    }
}

} // namespace quarn::rings
