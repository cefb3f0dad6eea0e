#pragma once

#include "content/style/Node.h"
#include "content/style/Palette.h"

namespace quarn {

class SagaMapChestOpenningTween;

/// What a chest is made of.
struct ChestColors {
    Color wood = Color::Hex(0xD9772B);
    Color metal = palette::kCoin;
};

/// A closed treasure chest 1 wide, 0.7 deep and 0.8 high, standing on its origin with its lock towards -z.
/// Turning its "Hinge" about x, up to 130 degrees, lifts the lid; its "Treasure" is a heap of coins to hide
/// for an empty one.
Node Chest(Node parent, const ChestColors& colors = {});
/// Makes `root`, which is the chest or holds it, hop and burst open in rays, smoke and coins.
SagaMapChestOpenningTween& AddOpening(Node root, Node chest);

} // namespace quarn
