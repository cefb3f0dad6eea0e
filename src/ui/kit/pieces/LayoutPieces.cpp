/*
 * Lays children out in a grid and insets the interface from the screen's edges. The grid first
 * settles its rows and columns, then the cell size, and then places the children row by row from
 * the top left.
 */
#include "ui/kit/pieces/LayoutPieces.h"

namespace quarn {
namespace {

struct Margins {
    float bottom, top;
};

/// Height over width.
constexpr float kTallAspect = 2;
constexpr Margins kUsualMargins{170, 0}, kTallMargins{250, 100};

// Rounds up, for a count and a divisor of at least 1: 7 by 3 gives 6 / 3 + 1 = 3.
int DividedUp(int count, int by) {
    return (count - 1) / by + 1;
}

} // namespace

bool FlexibleGridLayout::CountCells(int children) {
    using enum FitType;
    if (children == 0) return false;
    if (fitType == Uniform || fitType == Width || fitType == Height) {
        fitX = fitY = true;
        rows = columns = int(std::ceil(std::sqrt(children)));
    }
    // Uniform passes through both divisions: 5 children start at 3 by 3, then get 2 rows, then 3
    // columns.
    if (fitType == Uniform || fitType == Width || fitType == FixedColumns) {
        if (columns < 1) return false;
        rows = DividedUp(children, columns);
    }
    if (fitType == Uniform || fitType == Height || fitType == FixedRows) {
        if (rows < 1) return false;
        columns = DividedUp(children, rows);
    }
    return true;
}

void FlexibleGridLayout::Arrange() {
    const std::vector<Object*> children = ArrangedChildren();
    if (!CountCells(int(children.size()))) return;

    const Rect room = InnerRect();
    // The gaps come off first: 320 wide with 3 columns and a spacing of 10 leaves (320 - 20) / 3 =
    // 100 a cell.
    const Vec2 cells{columns, rows}, fitted = (room.Size() - spacing * (cells - 1.f)) / cells;
    if (fitX) cellSize.x = fitted.x;
    if (fitY) cellSize.y = fitted.y;
    for (int i = 0; i < std::ssize(children); ++i) {
        const Vec2 offset = (cellSize + spacing) * Vec2{i % columns, i / columns};
        const Vec2 corner{room.min.x + offset.x, room.max.y - offset.y - cellSize.y};
        Place(*children[i], {corner, corner + cellSize});
    }
}

void UIScaler::UpdateMargins() {
    const auto [bottom, top] =
        screen::Height() > kTallAspect * screen::Width() ? kTallMargins : kUsualMargins;
    uiMargins->SetSizeDelta({0, -bottom - top});
    // The shift makes up for the pivot: at 0.5, margins of 250 and 100 shift by 75, which puts the
    // edges exactly 250 and 100 inside.
    uiMargins->SetAnchoredPosition({0, bottom - (bottom + top) * uiMargins->Pivot().y});
}

} // namespace quarn
