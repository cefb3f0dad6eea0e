#pragma once

#include "content/style/Node.h"

namespace quarn {

/// These three cover their parent until given a size, and keep their children together in the middle. In a
/// column, a row starts one button high and a grid is as high as its cells.
Node Row(Node parent, float spacing = 24);
Node Column(Node parent, float spacing = 24);
Node Grid(Node parent, int columns, Vec2 cellSize, float spacing = 24);
/// Takes up the spare room of a row or a column.
Node Spacer(Node parent);

/// The room that a scrolling list or grid leaves round its items.
constexpr float kScrollPadding = 16;

/// A view that scrolls, covering its parent until given a size, and its "Content", which the items go under.
struct Scroller {
    Node view, content;
};

/// A column, or a grid, that grows downwards with its items. Those of a list are as wide as it is.
Scroller ScrollList(Node parent, float spacing = 20);
Scroller ScrollGrid(Node parent, int columns, Vec2 cellSize, float spacing = 24);
/// Pages side by side, turned by swiping.
Scroller Pager(Node parent);

} // namespace quarn
