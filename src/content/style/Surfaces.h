#pragma once

#include "content/style/Labels.h"

namespace quarn {

/// A canvas. Higher ones paint later and take taps first.
Node CanvasLayer(Node parent, std::string name, int sortOrder = 0);
/// Covers its parent and has a `CanvasGroup`: the root of a screen. It draws and blocks nothing itself.
Node FullScreen(Node parent, std::string name);
/// Covers its parent less the margins that suit the shape of the screen.
Node SafeArea(Node parent);
/// These three cover their parent and keep taps from what is beneath; a blocker is not seen.
Node Blocker(Node parent);
Node Dimmer(Node parent, float alpha = 0.78f);
Node Backdrop(Node parent, Color top = palette::kNight, Color bottom = palette::kDusk);

/// Rays that turn slowly, and a soft light: for behind a prize.
Node Sunburst(Node parent, float size = 1100, Color color = kWhite.WithAlpha(0.22f));
Node Glow(Node parent, float size, Color color = kWhite.WithAlpha(0.6f));

/// A sheet of paper with a lip, which catches taps. With a title it wears a "Ribbon" that covers its top 84
/// units.
Node Panel(Node parent, float width, float height, const Words& title = {});
/// A panel as tall as what it holds: its arranged children stack down from under the title, `spacing` apart,
/// and it grows or shrinks as they come and go.
Node FittedPanel(Node parent, float width, const Words& title = {}, float spacing = 26);
Node Ribbon(Node parent, const Words& title, Color color = palette::kVideo);
/// A small raised sheet, such as a row of a list.
Node Card(Node parent, Color color = palette::kPaper);
/// A flat patch with round corners, such as a cell of a grid.
Node Plate(Node parent, Color color = palette::kHollow, float radius = 36);
/// A line round its parent, to mark the chosen one.
Node Highlight(Node parent, Color color = palette::kGo);
/// Round ends at any size.
Node Pill(Node parent, Color color);
Node Circle(Node parent, float diameter, Color color = kWhite);

/// A sprite by its whole name, such as "shapes/ring". It keeps its shape; without a name it is a rectangle.
Node Picture(Node parent, std::string_view sprite = {});
/// One of "sprites/icons". Signs (close, gear, lock ...) are white and take a tint; things are in colour.
Node Icon(Node parent, std::string_view icon, float size = 96);
/// A sprite with borders, stretched to any size.
Node Sliced(Node parent, std::string_view sprite, Color color = kWhite, float borderScale = 1);

} // namespace quarn
