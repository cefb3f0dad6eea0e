/*
 * Builds rings from patterns of 24 cells. Hub prepares the root and its view, Pieces cuts the
 * pattern into runs, and Piece gives each run a visible slab with a view and a tagged collider
 * beneath it. Hub has to come first, because Piece copies the destructible flag from the view
 * above it. Meshes and solids are made facing +z and kept by width, and the yaw of a run turns
 * them into place.
 */
#include "content/gameplay/Rings.h"

#include "content/gameplay/Paints.h"
#include "content/gameplay/RingParts.h"
#include "content/style/Style.h"
#include "gameplay/tower/GamePlatformView.h"

namespace quarn::rings {
namespace {

constexpr float kBevel = 0.45f;
/// Room for a ring and whatever stands on it.
constexpr float kReach = 20;

// The rows stop short of the bevelled rim, where the top is no longer flat: each is (13.5 - 0.45 -
// 4.9) / 4, about 2.04, wide.
Mesh Cheques() {
    constexpr int kRows = 4;
    constexpr float kRowWidth = (kOuterRadius - kBevel - kInnerRadius) / kRows;
    Mesh mesh;
    for (int row = 0; row < kRows; ++row) {
        // Odd rows start one cell later, so that filled cells meet gaps in the next row. With an
        // even number of cells the chequers also match where the circle closes.
        for (int cell = row % 2; cell < kCells; cell += 2) {
            const float inner = kInnerRadius + kRowWidth * float(row), from = kCellDegrees * float(cell);
            mesh += shapes::Sector(inner, inner + kRowWidth, 0.1f, from, from + kCellDegrees);
        }
    }
    return mesh.Painted(palette::kInk).Moved({0, kThickness / 2, 0});
}

} // namespace

const Data& Table() {
    return resources::Shared("Rings", [] { return Data::Load("rings.json"); });
}

std::string ReadPattern(const Data& data, std::string_view ownCells) {
    std::string pattern = data.As<std::string>();
    const std::string allowed = fmt::format("=x.{}", ownCells);
    // The length must be exact: a short pattern would leave the end of the circle open, and a long
    // one would lay pieces over its start.
    if (pattern.size() != kCells || pattern.find_first_not_of(allowed) != pattern.npos)
        data.Fail(fmt::format("must be {} cells, each one of {}", kCells, allowed));
    return pattern;
}

Surface Safe() {
    return {Paints::Get().platform};
}
Surface Danger() {
    return {Paints::Get().danger, "Fail"};
}

MeshPtr PieceMesh(int cells) {
    // A piece of 4 cells spans 60 degrees, from -30 to 30, so that its middle faces +z.
    const float half = float(cells) * kCellDegrees / 2;
    return SharedMesh(fmt::format("Piece{}", cells), [=] {
        return shapes::Sector(kInnerRadius, kOuterRadius, kThickness, -half, half, kBevel);
    });
}

Shape PieceShape(int cells) {
    return resources::Shared(fmt::format("Piece{}", cells), [=] {
        // One hull of eight corners for each cell, because a convex hull cannot follow the inner
        // curve: a single one round a full circle would close the hole in the middle. For 2 cells,
        // the first hull spans -15 to 0 degrees and the second 0 to 15.
        std::vector<ConvexShape> hulls(cells);
        for (int cell = 0; cell < cells; ++cell)
            for (const float edge : {0.f, 1.f})
                for (const float radius : {kInnerRadius, kOuterRadius})
                    for (const float y : {-kThickness / 2, kThickness / 2})
                        hulls[cell].points.push_back(
                            Euler(0, (float(cell) + edge - float(cells) / 2) * kCellDegrees, 0) *
                            Vec3{0, y, radius});
        return Shape(hulls);
    });
}

void Hub(Node root, PlatformType type, bool destructible) {
    root->reach = kReach;
    // A root that already has a view keeps it, and only its settings are changed.
    auto& view = root->GetOrAdd<GamePlatformView>();
    view.platformType = type;
    view.IsDestructible = destructible;
}

Node Slab(Node ring, const Run& run, const MaterialPtr& material) {
    return Solid(ring, "Piece", PieceMesh(run.cells), material).Turned({0, run.Yaw(), 0});
}

Node Piece(Node ring, int firstCell, int cells, const Surface& surface) {
    const Node piece = Slab(ring, {firstCell, cells}, surface.material);
    // The smash rule asks the touched part's parent whether the ring can be smashed.
    piece.Add<GamePlatformView>().IsDestructible = ring->GetInParent<GamePlatformView>()->IsDestructible;
    // The solid needs no yaw of its own, as the piece above it is already turned.
    piece.Child("Collider").Tagged(surface.tag).Add<Collider>(PieceShape(cells));
    return piece;
}

std::vector<Node> Pieces(Node ring, std::string_view pattern, const Surface& safe) {
    std::vector<Node> pieces;
    // Characters other than these two, such as a special ring's own, are left for its builder to
    // fill.
    for (const Run& run : RunsOf(pattern, "=x"))
        pieces.push_back(Piece(ring, run.first, run.cells, run.kind == 'x' ? Danger() : safe));
    return pieces;
}

Template Plain(std::string name, PlatformType type, std::string pattern) {
    return {std::move(name), [=](Node root) {
                Hub(root, type);
                Pieces(root, pattern);
            }};
}

Template Start() {
    return Plain("StartRing", PlatformType::Begin, ReadPattern(Table()["start"]));
}

Template ReviveBlock() {
    // Only "=" is laid, and the slabs get neither a view nor a tag of their own.
    return {"ReviveBlock", [](Node root) {
                Hub(root, PlatformType::Special);
                // With its colliders right under the root, leaving it also steps over the ring that it hides.
                for (const Run& run : RunsOf(ReadPattern(Table()["revive"]), "="))
                    Slab(root, run, Safe().material).Add<Collider>(PieceShape(run.cells));
            }};
}

void FinishDisc(Node ring, const std::string& tag) {
    // The painted copy is kept under its own name, apart from the plain piece mesh that it is made
    // from.
    const MeshPtr mesh = SharedMesh("FinishDisc", [] { return PieceMesh(kCells)->Painted(palette::kPaper); });
    const Node disc = Solid(ring, "Disc", mesh, Paints::Get().painted);
    Solid(disc, "Cheques", SharedMesh("Cheques", Cheques), Paints::Get().painted);
    disc.Child("Collider").Tagged(tag).Add<Collider>(PieceShape(kCells));
}

Template Finish() {
    return {"Finish", [](Node root) {
                // The false marks this ring as one that cannot be smashed; the other templates
                // here take the default of true.
                Hub(root, PlatformType::Special, false);
                FinishDisc(root, "Finish");
            }};
}

} // namespace quarn::rings
