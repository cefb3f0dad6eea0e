/*
 * Builds three kinds of breakable ring from a pattern with one character per cell: cells that
 * crumble, panes of glass, and a stack that shatters together. Each builder starts with the hub
 * and the plain pieces, then asks RunsOf for the stretches of one character and turns them into
 * special parts, placed by the run's yaw. The letters depend on the ring: "o" is a cracked slab in
 * Cracked but a pane in Glass. The breakable parts also get a separate power trigger over them,
 * linked to the component that does the breaking.
 */
#include "content/gameplay/Paints.h"
#include "content/gameplay/RingParts.h"
#include "content/style/Style.h"
#include "gameplay/rings/BreakableParts.h"
#include "gameplay/tower/GamePlatformView.h"

namespace quarn::rings {
namespace {

using namespace palette;

constexpr float kPowerTriggerHeight = 2.5f;
constexpr int kCrackedCells = 3;

/// A group's button belongs to the tower, not to its ring; this takes it away when that ring shatters.
class GoneWithRing final : public Component {
public:
    Ref<Object> ring;

private:
    void OnUpdate() override {
        // A ring that is gone and one that has lost all its children both count as shattered.
        if (ring && ring->ChildCount() > 0) return;
        // Hidden, not destroyed, so the GroupBreakTrigger on this same object lives on. The object
        // needs a first child and a collider.
        object.Child(0).SetActive(false);
        object.Get<Collider>()->SetEnabled(false);
        // The work is done once; this ends the checks on later frames.
        SetEnabled(false);
    }
};

Mesh Cracks() {
    const Color dark = Color::Hex(0x5A3A2E);
    return Inlay({{-0.1f, -4.2f},
                  {0.8f, -2},
                  {-0.3f, -0.2f},
                  {1.3f, 1.7f},
                  {0.4f, 3.7f},
                  {0.6f, 1.8f},
                  {-1.1f, -0.2f},
                  {0.2f, -2}},
                 dark) +
           Inlay({{-0.7f, -0.4f}, {-1.9f, 1.3f}, {-3.8f, 2.2f}, {-2.2f, 0.9f}}, dark) +
           Inlay({{0.4f, -2.2f}, {1.7f, -1.5f}, {3.2f, 0.2f}, {1.5f, -1.1f}}, dark);
}

/// With its origin in the lane, so that it rocks about its own middle.
Node CrackedCell(Node ring, const Run& run) {
    const Node cell = ring.Child("Cell").Turned({0, run.Yaw(), 0});
    // Moves the cell out along its own forward direction, so the turn above has to come first.
    cell.At(cell->LocalRotation() * kForward * kLaneRadius);
    // The mesh is laid out about the ring's centre, so it is moved back by the lane radius that
    // the cell was moved out. The slab then lies in its place in the ring while its pivot is in
    // the lane. The width of 0.94 leaves a thin joint beside its neighbours.
    const Node slab = Solid(cell, "Slab", PieceMesh(run.cells), Tones(0xA9805C, 0xDDBB8E, 0xF7E6C4))
                          .At(0, 0, -kLaneRadius)
                          .Scaled({0.94f, 1, 1});
    Solid(slab, "Cracks", SharedMesh("Cracks", Cracks), Paints::Get().painted);
    return cell;
}

// Left inactive with playsOnEnable set, so activating the node is what throws the burst.
Node Rubble(Node parent) {
    return Particles(parent, "Rubble",
                     {.sprite = Sprite::Named("fx/square"),
                      .burst = 40,
                      .playsOnEnable = true,
                      .shape = Emitter::Shape::Ring,
                      .radius = kOuterRadius - 1,
                      .lifetime = {0.5f, 0.9f},
                      .speed = {1, 7},
                      .size = {0.5f, 1.3f},
                      .spin = {-300, 300},
                      .colors = {Color::Hex(0xDDBB8E), Color::Hex(0x8A6548)},
                      .gravity = {0, -60, 0}})
        .Inactive();
}

template <class Trigger>
Trigger& AddPowerTrigger(Node parent, Shape shape) {
    const Node trigger = parent.Child("PowerTrigger");
    trigger.Add<Collider>(std::move(shape), true);
    return trigger.Add<Trigger>();
}

/// One cell of a pane, with its origin in its own middle and bright edges.
Mesh Shard() {
    constexpr float kHalf = kCellDegrees / 2, kDepth = 1.2f;
    // Cut 0.4 degrees short at both ends, which leaves a joint of 0.8 degrees between neighbouring
    // shards.
    return shapes::Sector(kInnerRadius, kOuterRadius, kDepth, -kHalf + 0.4f, kHalf - 0.4f, 0.3f)
        .Moved({0, 0, -kLaneRadius});
}

Ref<PlatformGlassReaction> Pane(Node ring, const Run& run) {
    // All panes share one material, so a change to it shows on every one of them.
    const MaterialPtr glass = resources::Shared("RingGlass", [] {
        const MaterialPtr material = Material::Create("Glass");
        material->SetColor("_Color", Color::Hex(0xC8F4FF).WithAlpha(0.62f));
        return material;
    });
    const Node frame = ring.Child("Frame").Turned({0, run.Yaw(), 0});
    frame.Add<GamePlatformView>();
    const Node pane = frame.Child("Pane");
    pane.Add<Collider>(PieceShape(run.cells));
    pane.Add<AudioSource>("glass");
    for (int cell = 0; cell < run.cells; ++cell) {
        // Spreads the shards evenly about the middle of the run: three cells stand at -1, 0 and 1
        // cell widths, two at -0.5 and 0.5.
        const Node shard = Solid(pane, "Shard", SharedMesh("Shard", Shard), glass)
                               .Turned({0, (float(cell) - float(run.cells - 1) / 2) * kCellDegrees, 0});
        // The place is worked out from the shard's rotation, so it must already be turned. The 0.6
        // is half of the shard's depth.
        shard.At(shard->LocalRotation() * Vec3{0, kTop - 0.6f, kLaneRadius});
    }
    AddPowerTrigger<PlatformGlassReactionTrigger>(pane, CoverShape(run.cells, kPowerTriggerHeight));
    return pane.Add<PlatformGlassReaction>();
}

} // namespace

void Cracked(Node root, std::string_view pattern) {
    Hub(root, PlatformType::Special);
    Pieces(root, pattern);
    const std::vector<Run> runs = RunsOf(pattern, "o", kCrackedCells);
    // All cracked runs share one floor and one PlatformCracked, so they act as a group, while each
    // run keeps its own moving cell and trigger.
    const Node floor = JoinedFloor(root, JoinedShape(runs), "Untagged");
    floor.Add<AudioSource>();
    auto& cracked = floor.Add<PlatformCracked>();
    // It serves as its own group manager; the triggers below are given the same one.
    cracked.platformCrackGroupManager = cracked;
    cracked.audioClips = {"crumble", "crack"};
    cracked.fallingParts_FX = Rubble(root);
    for (const Run& run : runs) {
        cracked.movingCells.push_back(CrackedCell(root, run));
        auto& trigger =
            AddPowerTrigger<PlatformCrackedReactionTrigger>(root, CoverShape(run.cells, kPowerTriggerHeight));
        // This trigger hangs on the unturned root and has to be turned to its run. A pane's
        // trigger needs no such turn, as its frame has it already.
        trigger.object.SetLocalEuler({0, run.Yaw(), 0});
        trigger.platformCrackedGroupManager = cracked;
    }
    // Panes in a cracked ring are listed with the group, whereas those of a Glass ring stand
    // alone.
    for (const Run& run : RunsOf(pattern, "g")) cracked.platformGlassReaction.push_back(Pane(root, run));
}

void Glass(Node root, std::string_view pattern) {
    Hub(root, PlatformType::Glass);
    Pieces(root, pattern);
    for (const Run& run : RunsOf(pattern, "o")) Pane(root, run);
}

void Group(Node root, std::string_view pattern) {
    // Every ring has a gap of its own, since a smash elsewhere on the top one takes the button with it.
    constexpr float kTwist = 90;
    const Surface layers[] = {{Tones(0xD9960F, 0xFFD23D, 0xFFF4B8)}, {Tones(0xB9A8E8, 0xEDE6FF, 0xFFFFFF)}};
    Hub(root, PlatformType::Group);
    Pieces(root, pattern, layers[0]);

    const Node mount = Mount(root, pattern, "GroupButton");
    const Node cap = ButtonCap(mount, Tones(0xE08A00, 0xFFC21F, 0xFFF1B8));
    const MeshPtr star = SharedMesh("ButtonBolt", [] {
        const std::vector<Vec2> bolt{{-0.6f, 1.9f}, {-0.1f, 0.4f}, {-1.2f, 0.4f},
                                     {0.6f, -1.9f}, {0.1f, -0.4f}, {1.2f, -0.4f}};
        return shapes::Extrude(bolt, 0.15f).Turned({90, 0, 0}).Painted(kInk);
    });
    Solid(cap, "Bolt", star, Paints::Get().painted).At(0, 1.1f);
    mount.Add<GoneWithRing>().ring = root;
    mount.Add<TouchSound>("cascade");
    auto& group = mount.Add<GroupBreakTrigger>();
    group.delay = 0.05f; // keeps ahead of the falling ball
    // The top ring comes first and the loop below appends the others downwards, so the list runs
    // from top to bottom.
    group.platforms = {root};

    std::string lower(pattern);
    // Lower rings keep the gaps and turn everything else into plain floor: "=x..=" becomes
    // "==..=". No button or other special cell is repeated below the top.
    std::ranges::replace_if(
        lower, [](char cell) { return cell != '.'; }, '=');
    for (int i = 1; i < kGroupRings; ++i) {
        // Odd rings are turned by 90 degrees and even ones not at all, with colours alternating in
        // the same way: ring 1 hangs one spacing down at 90, ring 2 two spacings down at 0.
        const Node ring =
            root.Child("GroupRing").At(0, -kGroupSpacing * float(i)).Turned({0, i % 2 * kTwist, 0});
        Hub(ring, PlatformType::Group);
        Pieces(ring, lower, layers[i % 2]);
        group.platforms.push_back(ring);
    }

    // A ball in combo fever or a boost that comes down on the top ring's floor sets the group off, as the
    // button does. Danger keeps its own rules: in a boss level an armed combo does not get through it.
    for (const Run& run : RunsOf(pattern, "=")) {
        auto& trigger =
            AddPowerTrigger<GroupBreakButtonBoostTrigger>(root, CoverShape(run.cells, kPowerTriggerHeight));
        trigger.object.SetLocalEuler({0, run.Yaw(), 0});
        trigger.groupBreakTrigger = group;
    }
}

} // namespace quarn::rings
