#pragma once

#include "engine/core/Color.h"

/// The game's colours.
namespace quarn::palette {

using engine::Color;

inline constexpr Color kInk = Color::Hex(0x231A4F);
inline constexpr Color kPaper = Color::Hex(0xFFF8EE);
inline constexpr Color kGo = Color::Hex(0x2FC56B);
inline constexpr Color kVideo = Color::Hex(0x7A4DFF);
inline constexpr Color kCoin = Color::Hex(0xFFC21F);
inline constexpr Color kDanger = Color::Hex(0xE52D55);

/// On paper: words that matter less, hollows and tracks, and what is locked or off.
inline constexpr Color kSoftInk = Color::Hex(0x6B5CA8);
inline constexpr Color kHollow = Color::Hex(0xE3DCF6);
inline constexpr Color kMuted = Color::Hex(0xA79CD2);
/// Behind an item that the player owns.
inline constexpr Color kTile = Color::Hex(0xDBEFFF);
/// Words and numbers to be proud of, over the world.
inline constexpr Color kGold = Color::Hex(0xFFDF63);

inline constexpr Color kSky = Color::Hex(0x2F9BF0);
inline constexpr Color kMint = Color::Hex(0x4FE0CB);
inline constexpr Color kRose = Color::Hex(0xFF6F91);
inline constexpr Color kOrange = Color::Hex(0xFF9238);
/// The top and the bottom of the usual backdrop.
inline constexpr Color kNight = Color::Hex(0x2C2069);
inline constexpr Color kDusk = Color::Hex(0x5A35CF);

} // namespace quarn::palette
