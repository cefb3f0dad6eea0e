#pragma once

#include "engine/canvas/Graphics.h"

/// The few pieces that the services' own screens are made of.
namespace sdk::widgets {

using namespace engine;

inline constexpr Color kInk = Color::Hex(0x231A4F);
inline constexpr Color kPaper = Color::Hex(0xFFF8EE);
inline constexpr Color kGreen = Color::Hex(0x2FC56B);
inline constexpr Color kViolet = Color::Hex(0x7A4DFF);
inline constexpr Color kGold = Color::Hex(0xFFC21F);
inline constexpr Color kRed = Color::Hex(0xE52D55);

/// All above the game's own canvases.
enum class Layer { Debugger = 30000, Dialog, Notice, Advertisement };

/// Where a piece goes: the middle of a rectangle of this size, counted from an anchor of the parent.
struct Place {
    Vec2 at, size;
    Vec2 anchor{0.5f};
};

inline const Vec2 kTop{0.5f, 1}, kBottom{0.5f, 0}, kTopRight{1, 1};

/// A canvas that outlives scenes. `build` runs before anything on it wakes.
Object& Overlay(std::string name, Layer layer, const Template::Builder& build);
/// Covers the screen and catches every tap.
Image& Backdrop(Object& parent, Color color);
Object& Box(Object& parent, std::string name, const Place& place);
Image& Picture(Object& parent, std::string_view sprite, const Place& place, Color color = kWhite);
/// A rounded rectangle.
Image& Plate(Object& parent, const Place& place, Color color, float radius);
/// Light text gets an ink outline. It wraps, and shrinks to fit.
Text& Label(Object& parent, std::string text, const Place& place, float size, Color color);
Object& TextButton(Object& parent, std::string name, std::string label, const Place& place, Color color,
                   Action action);
Object& CloseButton(Object& parent, std::string name, const Place& place, Action action);

} // namespace sdk::widgets
