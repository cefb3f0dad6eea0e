/*
 * Supplies what the builders of special rings share: materials of fixed colours, runs cut from a
 * pattern, solids in several forms, and mounts for buttons. RunsOf finds the cells, and the yaw of
 * each run then places an object or turns the points of a solid. The solids all start from
 * PieceShape, whose hulls are copied before they are turned or reshaped.
 */
#include "content/gameplay/RingParts.h"

#include "content/gameplay/Paints.h"
#include "content/style/Style.h"
#include "gameplay/tower/GamePlatformView.h"

namespace quarn::rings {

MaterialPtr Tones(std::uint32_t shade, std::uint32_t light, std::uint32_t shine) {
    return resources::Shared(fmt::format("Tones{:x}", light), [=] {
        const MaterialPtr material = Material::Create("Toon");
        ColorSet{Color::Hex(shade), Color::Hex(light), Color::Hex(shine)}.ApplyTo(*material);
        return material;
    });
}

Mesh Inlay(const std::vector<Vec2>& outline, Color color) {
    // The quarter turn lays the outline's y along +z, so it must come before the move out to the
    // lane.
    return shapes::Extrude(outline, 0.12f).Turned({90, 0, 0}).Moved({0, kTop, kLaneRadius}).Painted(color);
}

std::vector<Run> RunsOf(std::string_view pattern, std::string_view kinds, int widest) {
    std::vector<Run> runs;
    // Steps by the length just cut, kept or not, so `widest` must be at least 1. With a widest of
    // 4, "======.." and kinds "=" give {0, 4} and {4, 2}. Runs do not join across the end of the
    // pattern.
    for (int first = 0, cells = 0; first < std::ssize(pattern); first += cells) {
        const auto end = int(std::min(pattern.find_first_not_of(pattern[first], first), pattern.size()));
        cells = std::min(end - first, widest);
        if (kinds.find(pattern[first]) != kinds.npos) runs.push_back({first, cells, pattern[first]});
    }
    return runs;
}

Shape JoinedShape(const std::vector<Run>& runs) {
    std::vector<ConvexShape> hulls;
    for (const Run& run : runs) {
        const Shape piece = PieceShape(run.cells);
        for (ConvexShape hull : piece.Solids()) {
            // One solid has a single transform, so each run's yaw has to go into the points
            // themselves.
            for (Vec3& point : hull.points) point = Euler(0, run.Yaw(), 0) * point;
            hulls.push_back(std::move(hull));
        }
    }
    return Shape(hulls);
}

Node JoinedFloor(Node ring, Shape shape, std::string tag) {
    const Node floor = ring.Child("Floor");
    floor.Add<GamePlatformView>();
    const Node collider = floor.Child("Collider").Tagged(std::move(tag));
    collider.Add<Collider>(std::move(shape));
    return collider;
}

Shape CoverShape(int cells, float height) {
    const Shape piece = PieceShape(cells);
    std::vector<ConvexShape> hulls(piece.Solids().begin(), piece.Solids().end());
    // The lower points, at -1.5, rise to the floor's top at 1.5 and the upper ones go to 1.5 +
    // height, so a height of 0.5 covers 1.5 to 2.
    for (ConvexShape& hull : hulls)
        for (Vec3& point : hull.points) point.y = point.y < 0 ? kTop : kTop + height;
    return Shape(hulls);
}

Node Mount(Node ring, std::string_view pattern, std::string name) {
    // Uses the first "b" run only, and `at` throws if the pattern has none.
    const Run run = RunsOf(pattern, "b").at(0);
    Piece(ring, run.first, run.cells, Safe());
    const Node mount = ring.Child(std::move(name)).Tagged(kSwitchTag).Turned({0, run.Yaw(), 0});
    mount.Add<Collider>(Shape::Box({5, 1, 5}, kUp * 0.5f), true);
    // The position is in the ring's space, so the offset is turned by hand. A run on cells 11 and
    // 12 has a yaw of 180, which takes {0, 1.5, 9.3} to {0, 1.5, -9.3}.
    return mount.At(mount->LocalRotation() * Vec3{0, kTop, kLaneRadius});
}

Node ButtonCap(Node mount, MaterialPtr material) {
    const Node button = mount.Child("Button");
    const MeshPtr socket = SharedMesh("ButtonSocket", [] {
        return shapes::Cylinder(3.2f, 0.5f, 0.15f, 24).Painted(palette::kInk) +
               shapes::Torus(3.2f, 0.3f, 24).Painted(palette::kPaper);
    });
    Solid(button, "Socket", socket, Paints::Get().painted);
    return Solid(button, "Cap",
                 SharedMesh("ButtonCap", [] { return shapes::Cylinder(2.5f, 2.2f, 0.5f, 24); }),
                 std::move(material));
}

} // namespace quarn::rings
