#pragma once

#include "engine/scene/Object.h"

namespace engine {

/// How its object takes part in its parent's layout group.
class LayoutElement final : public Component {
public:
    bool ignoreLayout = false;
    /// Negative leaves an axis to the object's own size, or to its text's.
    Vec2 preferredSize{-1};
    /// Its share of the spare room.
    float flexibleWidth = 0, flexibleHeight = 0;
};

/// Places the active children of its object. Derive from it for a custom layout.
class LayoutGroup : public Component {
public:
    /// Left, bottom, right, top.
    Vec4 padding{0};
    /// Where the children sit in spare room: (0, 0) is the bottom left.
    Vec2 alignment{0.5f};

    virtual void Arrange() = 0;

protected:
    std::vector<Object*> ArrangedChildren() const;
    /// Gives a child this rectangle of the group's own space.
    void Place(Object& child, Rect rect) const;
};

/// A row from the left, or a column from the top.
class StackLayout final : public LayoutGroup {
public:
    enum class Axis { Horizontal, Vertical };

    Axis axis = Axis::Horizontal;
    float spacing = 0;
    /// Children fill the group across its axis.
    bool stretchesChildren = false;
    /// The group takes the length of its children.
    bool fitsContent = false;

    void Arrange() override;
};

/// Equal cells, row by row from the top left.
class GridLayout final : public LayoutGroup {
public:
    Vec2 cellSize{100}, spacing{0};
    /// 0 takes as many as fit.
    int columns = 0;
    /// The group takes the height of its rows.
    bool fitsContent = false;

    void Arrange() override;
};

} // namespace engine
