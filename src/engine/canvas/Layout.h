#pragma once

#include "engine/canvas/Graphics.h"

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

/// Places the active children of its object. It does so again whenever they, their sizes or their texts
/// change, and leaves them alone in between, so they can be animated. Derive from it for a custom layout.
class LayoutGroup : public Component {
public:
    /// Left, bottom, right, top.
    Vec4 padding{0};
    /// Where the children sit in spare room: (0, 0) is the bottom left.
    Vec2 alignment{0.5f};

    virtual void Arrange() = 0;
    /// Call this after changing a setting of a group that is already showing.
    void MarkDirty() { dirty_ = true; }
    /// Arranges the groups in which something changed, or all of them.
    static void ArrangeAll(bool changedOnly);

protected:
    LayoutGroup();

    /// The group's rectangle less its padding.
    Rect InnerRect() const;
    /// Resizes the group so that this much fits inside its padding along an axis.
    void FitInnerLength(int axis, float length);
    std::vector<Object*> ArrangedChildren() const;
    /// Gives a child this rectangle of the group's own space.
    void Place(Object& child, Rect rect) const;

private:
    /// A child as it was when the group last arranged it.
    struct Seen {
        Ref<Object> child;
        bool active;
        Vec2 size;
        std::size_t componentCount;
        Ref<Text> text;
        std::string words;
        float textSize;
        Ref<LayoutElement> element;
        Vec4 wishes;
        bool ignored;

        explicit Seen(Object& object);
        bool Matches(const Object& object) const;
    };

    bool HasChanged() const;
    void Remember();

    std::vector<Seen> seen_;
    Vec2 seenSize_{0};
    bool dirty_ = true;
};

/// A row from the left, or a column from the top. Texts in a row that is too short give way.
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
