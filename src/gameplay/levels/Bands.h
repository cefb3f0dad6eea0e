#pragma once

#include "gameplay/levels/LevelAssets.h"

// The rules that the procedural builder and the authoring generator share. A procedural level is four bands
// of rings, `Begin` to `Hard`, each turned further and spaced wider than the one before.
namespace quarn::bands {

inline constexpr int kRewardRunLength = 10;

/// How many rings each band has.
using Counts = std::array<int, 4>;

/// One ring as the rules lay it.
struct Slot {
    PlatformType band;
    /// From this ring down to the next.
    float spacing;
    /// How many rings follow it.
    int ringsLeft;

    /// The band's own kind, or now and then an easier one.
    PlatformType DrawType() const;
    /// Whether a boost goes under this ring.
    bool DrawBoost() const;
};

/// Either way, by whole degrees from `least` up to but not including `most`.
float DrawTurn(int least, int most);
inline float DrawWideTurn() {
    return DrawTurn(90, 180);
}
inline bool IsRewardLevel(int index) {
    return index % 5 == 1 || index % 5 == 3;
}

/// Calls `place` for every ring, top first, with `angle` turned to its yaw, and then `placed`, if any, with
/// the turn that follows it made.
void Lay(const Counts& counts, float& angle, const std::function<void(const Slot&)>& place,
         const std::function<void(const Slot&)>& placed = {});

/// The yaws of a run of rings whose gaps wander smoothly.
std::vector<float> DrawSpiral(int length);

} // namespace quarn::bands
