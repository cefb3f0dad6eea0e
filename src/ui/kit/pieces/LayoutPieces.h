#pragma once

#include "framework/base/Singleton.h"

namespace quarn {

/// A grid whose rows, columns and cells follow from the number of its children and the room that it has.
class FlexibleGridLayout final : public LayoutGroup {
public:
    enum class FitType { Uniform, Width, Height, FixedRows, FixedColumns };

    FitType fitType = FitType::Uniform;
    int rows = 0, columns = 0;
    Vec2 cellSize{0}, spacing{0};
    /// The cells' width, and height, is worked out instead of given.
    bool fitX = false, fitY = false;

    void Arrange() override;

private:
    /// False when there is no grid to be had.
    bool CountCells(int children);
};

/// Keeps the interface clear of the bottom of the screen, and on a tall one also of its top.
class UIScaler final : public BaseSceneManager<UIScaler> {
public:
    /// Stretches over its parent.
    Ref<Object> uiMargins;

    void UpdateMargins();

private:
    void OnCreate() override { UpdateMargins(); }
};

/// Catches the pointer over its rectangle, and draws nothing.
class NonDrawingGraphic final : public Graphic {
public:
    NonDrawingGraphic() { raycastTarget = true; }

    void Paint(DrawList&, Color) const override {}
};

} // namespace quarn
