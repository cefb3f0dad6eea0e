/*
 * Lays out children in rows, columns and grids, and builds the scrolling views on top of these.
 * The scrolling list and grid put an ordinary column or grid inside a masked view, and Scrolling
 * then turns it into content that grows downwards. Row and Grid look at their parent when they are
 * made, so a column must have its layout before they are added.
 */
#include "content/style/Arrangement.h"

#include "content/style/Surfaces.h"

namespace quarn {
namespace {

constexpr float kRowHeight = 140;

// A grid, a horizontal stack and a node without a stack all count as no column.
bool IsColumn(Node node) {
    const auto* stack = node->TryGet<StackLayout>();
    return stack && stack->axis == StackLayout::Axis::Vertical;
}

Node Stack(Node parent, std::string name, StackLayout::Axis axis, float spacing) {
    const Node stack = parent.Child(std::move(name)).Fill();
    auto& layout = stack.Add<StackLayout>();
    layout.axis = axis;
    layout.spacing = spacing;
    return stack;
}

Node Viewport(Node parent, std::string name) {
    const Node view = Blocker(parent).Named(std::move(name));
    // Cuts off the content that reaches beyond the view.
    view.Add<Mask>();
    return view;
}

/// Hangs a layout from the top of the view, and lets it grow and scroll.
template <class Layout>
Scroller Scrolling(Node view, Node content) {
    // With its pivot on the upper edge and no height of its own, the content grows downwards from
    // the top as items are added. The layout must already be on it.
    content.Named("Content").Height(0).Pivot({0.5f, 1}).Top(0);
    Layout& layout = content.Get<Layout>();
    layout.fitsContent = true;
    layout.padding = Vec4{kScrollPadding};
    view.Add<ScrollView>().content = content;
    return {view, content};
}

} // namespace

Node Row(Node parent, float spacing) {
    const Node row = Stack(parent, "Row", StackLayout::Axis::Horizontal, spacing);
    return IsColumn(parent) ? row.Height(kRowHeight) : row;
}

Node Column(Node parent, float spacing) {
    return Stack(parent, "Column", StackLayout::Axis::Vertical, spacing);
}

Node Grid(Node parent, int columns, Vec2 cellSize, float spacing) {
    const Node grid = parent.Child("Grid").Fill();
    auto& layout = grid.Add<GridLayout>();
    layout.columns = columns;
    layout.cellSize = cellSize;
    layout.spacing = Vec2{spacing};
    // In a column the grid takes its height from its cells. Elsewhere it goes on covering its
    // parent.
    layout.fitsContent = IsColumn(parent);
    return grid;
}

Node Spacer(Node parent) {
    return parent.Child("Spacer").Flexible();
}

Scroller ScrollList(Node parent, float spacing) {
    const Node view = Viewport(parent, "ScrollList"), column = Column(view, spacing);
    column.Get<StackLayout>().stretchesChildren = true;
    return Scrolling<StackLayout>(view, column);
}

Scroller ScrollGrid(Node parent, int columns, Vec2 cellSize, float spacing) {
    const Node view = Viewport(parent, "ScrollGrid");
    return Scrolling<GridLayout>(view, Grid(view, columns, cellSize, spacing));
}

Scroller Pager(Node parent) {
    // Unlike the content of a list, this one gets no layout, size or padding here.
    const Node view = Viewport(parent, "Pager"), content = view.Child("Content");
    view.Add<PagedScrollView>().content = content;
    return {view, content};
}

} // namespace quarn
