#pragma once

#include "content/style/Node.h"
#include "gameplay/levels/LevelAssets.h"

// A ring is its root with a view, pieces under that, and a tagged collider under each piece. A piece faces
// outwards, which is the way it flies when the ring shatters.
namespace quarn::rings {

inline constexpr float kInnerRadius = 4.9f, kOuterRadius = 13.5f, kThickness = 3;
/// How far from the axis the ball falls. It is on the near side, at a yaw of 180.
inline constexpr float kLaneRadius = 9.3f;
inline constexpr int kCells = 24;
inline constexpr float kCellDegrees = 360.f / kCells;

inline constexpr int kWidestPiece = 4;

/// Neighbouring cells of a pattern that have the same character.
struct Run {
    int first = 0, cells = 0;
    char kind = '=';

    float Yaw() const { return (float(first) + float(cells) / 2) * kCellDegrees; }
};

/// What a piece is made of, and what the ball makes of it.
struct Surface {
    MaterialPtr material;
    std::string tag = "Untagged";
};

Surface Safe();
Surface Danger();

/// The mesh and the solid of a piece that is this many cells wide and faces +z.
MeshPtr PieceMesh(int cells);
Shape PieceShape(int cells);

/// Makes `root` a ring that has no pieces yet.
void Hub(Node root, PlatformType type, bool destructible = true);
/// A piece that is only seen.
Node Slab(Node ring, const Run& run, const MaterialPtr& material);
/// Cell 0 starts at the far side; cells 11 and 12 are under the ball.
Node Piece(Node ring, int firstCell, int cells, const Surface& surface);
/// One character a cell: "=" is `safe`, "x" is danger and anything else is left open.
std::vector<Node> Pieces(Node ring, std::string_view pattern, const Surface& safe = Safe());

Template Plain(std::string name, PlatformType type, std::string pattern);
/// The ring that the ball waits on, and the one slipped in under it at a revive.
Template Start();
Template ReviveBlock();
/// A chequered disc with this tag, under a plain one that stays when the cheques are switched off.
void FinishDisc(Node ring, const std::string& tag);
Template Finish();

/// "rings.json", and one of its patterns, which may also have these characters.
const Data& Table();
std::string ReadPattern(const Data& data, std::string_view ownCells = {});
/// Its pools, by their number or their name.
const std::vector<PlatformsPoolAsset>& Pools();
const PlatformsPoolAsset& Pool(std::string_view name);

} // namespace quarn::rings
