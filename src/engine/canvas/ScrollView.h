#pragma once

#include "engine/canvas/Pointer.h"

namespace engine {

/// Lets the player drag `content` about inside this object's rectangle, with inertia and springy ends.
class ScrollView : public Component, public DragHandler {
public:
    Ref<Object> content;
    bool horizontal = false, vertical = true;
    bool elastic = true, inertia = true;
    /// The fraction of its speed that a fling keeps after a second.
    float decelerationRate = 0.135f;
    Vec2 velocity{0};
    Event<Vec2> onValueChanged;

    /// (0, 0) shows the content's bottom left and (1, 1) its top right.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    void StopMovement() { velocity = Vec2{0}; }
    bool IsDragging() const { return dragging_; }

    void OnPotentialDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

protected:
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    /// The anchored positions between which the content covers its parent.
    Rect Travel() const;
    bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
    Vec2 PointerInView(Vec2 pixel) const;
    void FollowWheel();
    void Coast(float delta);

    bool dragging_ = false;
    Vec2 grabOffset_{0}, lastPosition_{0};
};

/// Lays the children of `content` side by side, each as large as the view, and always settles on one.
class PagedScrollView final : public ScrollView {
public:
    /// Raised with the old and the new page. Pages are numbered from 1.
    Event<int, int> onPageChanged;

    PagedScrollView();

    int PageCount() const;
    int CurrentPage() const { return page_; }
    void SetCurrentPage(int page, bool glide = true);

    void OnEndDrag(const PointerEvent& event) override;

private:
    void OnEnable() override { SetCurrentPage(page_, false); }
    void OnLateUpdate() override;
    void ArrangePages();
    float RestingX() const;

    int page_ = 1;
};

} // namespace engine
