/*
 * Builds the rings that have moving parts from pattern strings. Each builder lays the hub and the
 * fixed pieces, then asks `RunsOf` for the letters that it treats specially and gives each such
 * run its own part. `Moving` adds pads that react to touch; `Lever` and `ToggleButton` open a gate
 * through a switch; `InOut`, `Turning` and `Flipping` work by themselves. Moving parts hang on
 * pivots at the tower's axis, so that turning a pivot carries its piece round the pole.
 */
#include "content/gameplay/Paints.h"
#include "content/gameplay/RingParts.h"
#include "content/style/Style.h"
#include "gameplay/ball/mc.h"
#include "gameplay/rings/MovingParts.h"

namespace quarn::rings {
namespace {

using namespace palette;

/// How much of its length a piece loses as it draws into the pole.
constexpr float kRetraction = -0.6f;
/// A part that slides is a little smaller than the pieces that it slides into.
const Vec3 kSlim{0.98f, 0.86f, 0.98f};

Surface Machinery() {
    return {Tones(0xC9C2E0, 0xFFF8EE, 0xFFFFFF)};
}

/// A ring that works by itself is heard only while it is the ball's next.
void SoundsWhenNear(Event<>& event, Node ring, std::string clip) {
    // The sound follows the ball's height above the ring: at 10 it is heard, at 15 or more, or
    // once the ball is level or below, it is not.
    event.Add(*ring, [ring, clip] {
        const float below = mc::Instance()->object.Position().y - ring->Position().y;
        if (mc::Instance()->isActive && below > 0 && below < 15) audio::Play(*ring, clip);
    });
}

/// A piece on a pivot that stands on the tower's axis, with its x pointing out through the piece.
Node Arm(Node ring, const Run& run, const Surface& surface, Vec3 scale = kSlim) {
    // The two quarter turns cancel for the piece: with a run at 30 degrees the arm stands at -60
    // and the piece at 30 again, while the arm's x lies along the radius. The slimming scale is on
    // the piece, so the arm's own scale is free for a movement to change.
    const Node arm = ring.Child("Arm").Turned({0, run.Yaw() - 90, 0});
    Piece(arm, 0, run.cells, surface).Turned({0, 90, 0}).Scaled(scale);
    return arm;
}

/// Chevrons that point round the ring, or with a quarter turn along its radius.
Mesh Chevrons(Color color) {
    // Two chevrons, 2 apart and pointing to +x. Together they reach from -1.9 to 2.5, which is
    // roughly centred on the piece.
    Mesh mesh;
    for (const float x : {-1.9f, 0.1f})
        mesh += Inlay({{x, -2}, {x + 1, -2}, {x + 2.4f, 0}, {x + 1, 2}, {x, 2}, {x + 1.4f, 0}}, color);
    return mesh;
}

// The name identifies the shared mesh, so one name must always go with one model.
void Mark(Node piece, std::string_view name, Mesh (*model)()) {
    Solid(piece, "Mark", SharedMesh(name, model), Paints::Get().painted);
}

// It has a head at both ends, because the parts that carry it go there and back.
Mesh RoundArrow() {
    return Inlay({{-2.6f, 0},
                  {-0.9f, -1.6f},
                  {-0.9f, -0.55f},
                  {0.9f, -0.55f},
                  {0.9f, -1.6f},
                  {2.6f, 0},
                  {0.9f, 1.6f},
                  {0.9f, 0.55f},
                  {-0.9f, 0.55f},
                  {-0.9f, 1.6f}},
                 kVideo);
}

Mesh RadialArrow() {
    // The arrow is moved to the origin, turned there and moved back. Turned where it lies, it
    // would swing a quarter of the way round the tower instead of pointing along the radius.
    return RoundArrow().Moved(-kForward * kLaneRadius).Turned({0, 90, 0}).Moved(kForward * kLaneRadius);
}

// The case of the letter decides: 'X' and 'R' are dangerous, while 'o', 'r' and 's' are not.
bool IsDangerous(const Run& run) {
    return std::isupper(run.kind);
}

/// A piece that moves by itself; a safe one shows which way.
Node Mover(Node ring, const Run& run, std::string_view markName, Mesh (*mark)()) {
    const Node arm = Arm(ring, run, IsDangerous(run) ? Danger() : Machinery());
    if (!IsDangerous(run)) Mark(arm.Find("Piece"), markName, mark);
    return arm;
}

/// Makes the ring one that a switch opens, and returns the mesh of its gate.
Ref<MeshRenderer> Gate(Node root, std::string_view pattern) {
    Hub(root, PlatformType::Switch);
    Pieces(root, pattern);
    // Only the first run of 'o' or 's' becomes the gate, so a pattern for a switch needs one such
    // run.
    const Run run = RunsOf(pattern, "os").at(0);
    const Node gate = Arm(root, run, Machinery());
    auto& reaction = root.Add<PlatformSwitchReaction>();
    reaction.reactivePart = {gate};
    const bool slides = run.kind == 's';
    reaction.movementType = slides ? MovementType::Rotate : MovementType::Scale;
    // A sliding gate turns by its own width, so one of three cells moves three cells along and
    // clears its whole place. The other kind shrinks by 0.6 and so keeps 0.4 of its length.
    reaction.distance = slides ? float(run.cells) * kCellDegrees : kRetraction;
    slides ? Mark(gate.Find("Piece"), "RoundArrow", RoundArrow)
           : Mark(gate.Find("Piece"), "RadialArrow", RadialArrow);
    return gate;
}

Ref<SwitchColorLerp> Flashing(Node part, Ref<MeshRenderer> gate) {
    auto& color = part.Add<SwitchColorLerp>();
    color.movingPlatform = gate;
    return color;
}

// Does what the self-working rings share and returns the reaction. The caller still has to set its
// timing and add the moving parts, or nothing moves.
PlatformSwitchReaction& SelfMoving(Node root, PlatformType type, std::string_view pattern, std::string clip) {
    Hub(root, type);
    Pieces(root, pattern);
    auto& reaction = root.Add<PlatformSwitchReaction>();
    reaction.auto_ = true;
    SoundsWhenNear(reaction.moved, root, std::move(clip));
    return reaction;
}

} // namespace

void Moving(Node root, std::string_view pattern) {
    Hub(root, PlatformType::Moving);
    Pieces(root, pattern);
    root.Add<AudioSource>("twirl");
    root.Add<PlatformMovementReaction>().distance = -2;
    for (const Run& run : RunsOf(pattern, "<>")) {
        Piece(root, run.first, run.cells, {Tones(0x1668D6, 0x35A8FF, 0xA8E0FF)});
        const bool left = run.kind == '<';
        // The model depends on the direction, hence the two names: under a single one, both kinds
        // of pad would share the same arrows. The right-hand arrows are the left-hand ones turned
        // half round about their own middle, for which they are moved to the origin and back.
        const MeshPtr arrows = SharedMesh(left ? "LeftChevrons" : "RightChevrons", [=] {
            return Chevrons(kWhite)
                .Moved(-kForward * kLaneRadius)
                .Turned({0, left ? 0 : 180, 0})
                .Moved(kForward * kLaneRadius);
        });
        const Node pad =
            Solid(root, "Pad", arrows, Paints::Get().painted).Tagged(kSwitchTag).Turned({0, run.Yaw(), 0});
        // The pad carries its own trigger shape over the whole run, apart from the solid piece
        // beneath it.
        pad.Add<Collider>(CoverShape(run.cells, 0.5f), true);
        pad.Add<MovingObstacleTrigger>().direction = left ? Direction::Left : Direction::Right;
    }
}

void Lever(Node root, std::string_view pattern) {
    // `Gate` comes first because it puts the `PlatformSwitchReaction` on the root, which the lever
    // is connected to at the end.
    const Ref<MeshRenderer> gate = Gate(root, pattern);
    const Node mount = Mount(root, pattern, "Lever");
    const MeshPtr foot = SharedMesh("LeverFoot", [] {
        return shapes::Box({5, 0.5f, 3.6f}, 0.2f).Painted(kPaper) +
               shapes::Cylinder(1.3f, 2, 0.2f, 16).Turned({90, 0, 0}).Painted(kInk);
    });
    const MeshPtr stick = SharedMesh("LeverHandle", [] {
        return shapes::Cylinder(0.4f, 4, 0, 12).Moved({0, 2, 0}) +
               shapes::Sphere(1.2f, 16).Moved({0, 4.4f, 0});
    });
    Solid(mount, "Foot", foot, Paints::Get().painted);
    // Its x is radial, so that it is thrown across the view.
    const Node hinge = mount.Child("Hinge").Turned({0, 90, 0});
    // The handle starts tilted by 35 degrees instead of upright, so that it visibly leans to one
    // side before it is thrown.
    const Node handle = Solid(hinge, "Handle", stick, Machinery().material).Turned({-35, 0, 0});

    mount.Add<AudioSource>("lever");
    auto& lever = mount.Add<SwitchTrigger>();
    lever.handle = handle;
    lever.angle = 105;
    lever.switchColor = Flashing(handle, gate);
    lever.platformSwitchReaction = root;
}

void ToggleButton(Node root, std::string_view pattern) {
    const Ref<MeshRenderer> gate = Gate(root, pattern);
    const Node mount = Mount(root, pattern, "Toggle");
    const Node cap = ButtonCap(mount, Machinery().material);
    // Ties the cap's colour to the gate, as `Lever` does with its handle.
    Flashing(cap, gate);
    mount.Add<TouchSound>("toggle");
    auto& toggle = mount.Add<ButtonSwitchTrigger>();
    toggle.button = cap;
    toggle.distance = 0.7f;
}

void InOut(Node root, std::string_view pattern) {
    auto& reaction = SelfMoving(root, PlatformType::InOut, pattern, "slide");
    reaction.distance = kRetraction;
    reaction.duration = 0.4f;
    reaction.delay = 1.3f;
    // One reaction moves both lists, so all runs share its duration and delay. 'r' and 'R' go to
    // the reversed list and 'o' and 'X' to the ordinary one, whatever their danger: "R" is a
    // dangerous reversed piece, "o" a safe ordinary one.
    for (const Run& run : RunsOf(pattern, "oXrR"))
        (std::tolower(run.kind) == 'r' ? reaction.reactivePartReversed : reaction.reactivePart)
            .push_back(Mover(root, run, "RadialArrow", RadialArrow));
}

void Turning(Node root, std::string_view pattern) {
    auto& reaction = SelfMoving(root, PlatformType::Turning, pattern, "ratchet");
    reaction.movementType = MovementType::Rotate;
    // One 'X' anywhere in the pattern sets this for the whole ring, so safe 'o' runs beside it are
    // affected too.
    reaction.flipDirection = pattern.find('X') != pattern.npos;
    reaction.duration = 0.6f;
    reaction.delay = 1.1f;
    for (const Run& run : RunsOf(pattern, "oX"))
        reaction.reactivePart.push_back(Mover(root, run, "RoundArrow", RoundArrow));
}

void Flipping(Node root, std::string_view pattern) {
    // Flattens each face to a fifth of a piece's height. The two faces are then shifted up and
    // down by a fifth of `kTop`, so that they lie on either side of the hinge's level.
    const Vec3 blade{0.94f, 0.2f, 1};
    Hub(root, PlatformType::Flipping);
    Pieces(root, pattern);
    for (const Run& run : RunsOf(pattern, "oX")) {
        // As in `Arm`, x points outwards through the run, and the shaft is laid along it.
        const Node hinge = root.Child("Hinge").Turned({0, run.Yaw() - 90, 0});
        const Node axe = hinge.Child("Axe");
        const MeshPtr shaft = SharedMesh("Shaft", [] {
            return shapes::Cylinder(0.75f, 10, 0.2f, 12)
                .Turned({0, 0, 90})
                .Moved({kLaneRadius, 0, 0})
                .Painted(kVideo);
        });
        Solid(axe, "Shaft", shaft, Paints::Get().painted);
        // Two faces back to back: a trapdoor stands on edge to let the ball by, a trap shows its other side.
        for (const float side : {1.f, -1.f})
            Piece(axe, 0, run.cells, side < 0 && IsDangerous(run) ? Danger() : Machinery())
                .Turned({0, 90, 0})
                .Scaled(blade)
                .At(0, side * blade.y * kTop);

        // Each run has a flipper of its own, not one reaction for the ring, because the angle
        // depends on the run: 'o' opens by 90 degrees, 'X' turns over by 180.
        auto& flipper = hinge.Add<FlippingObstacle>();
        flipper.axe = axe;
        flipper.isAuto = true;
        flipper.angle = IsDangerous(run) ? 180 : 90;
        flipper.delay = 1.6f;
        flipper.duration = 0.35f;
        flipper.ease = Ease::OutBack;
        SoundsWhenNear(flipper.flipped, root, "flip");
    }
}

} // namespace quarn::rings
