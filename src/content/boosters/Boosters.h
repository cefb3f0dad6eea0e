#pragma once

#include "content/gameplay/GameplayScene.h"
#include "gameplay/boosters/BoostersManager.h"

namespace quarn {

/// How a booster is shown wherever it appears.
struct BoosterLook {
    BoosterType type;
    const char* icon;
    const char* nameKey;
    Color color;
};

inline constexpr BoosterLook kBoosterLooks[] = {
    {BoosterType::Shield, "shield", "BOOSTER_SHIELD", Color::Hex(0x2F9BF0)},
    {BoosterType::Fever, "flame", "BOOSTER_FEVER", Color::Hex(0xF0508A)},
    {BoosterType::MidasHand, "coins", "BOOSTER_MIDAS", Color::Hex(0x8A5CFF)},
};

/// The booster's icon in a bubble of its colour.
Node BoosterBubble(Node parent, const BoosterLook& look, float size);

/// The pop-up at the start of play, and the three effects.
void AddBoosters(const Stage& stage);

} // namespace quarn
