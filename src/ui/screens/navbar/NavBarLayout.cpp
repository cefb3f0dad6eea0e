/*
 * Applies preset layout values when its components are created or enabled, and does the edge
 * arithmetic that one kind of move needs. The four edge setters share one helper, which changes
 * size and anchored position together, so one edge moves while the opposite one stays.
 */
#include "ui/screens/navbar/NavBarLayout.h"

namespace quarn {
namespace {

/// `edge` is 0 for the low end of the axis and 1 for the high one; the offset is from that end's anchor.
void SetEdge(Object& rect, int axis, float edge, float offset) {
    Vec2 size = rect.SizeDelta(), position = rect.AnchoredPosition();
    const float pivot = rect.Pivot()[axis];
    // The bracket is where the edge lies now. With size 100, position 0 and pivot 0.5, the low
    // edge is at -50; an offset of 10 gives a shift of 60, so size becomes 40 and position 30. The
    // edges are then at 10 and 50, and 50 is where the high one was.
    const float shift = offset - (position[axis] + size[axis] * (edge - pivot));
    size[axis] += edge == 0 ? -shift : shift;
    position[axis] += shift * (edge == 0 ? 1 - pivot : pivot);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
}

} // namespace

void RectTransformExtensions::SetLeft(Object& rect, float left) {
    SetEdge(rect, 0, 0, left);
}
void RectTransformExtensions::SetRight(Object& rect, float right) {
    // Insets count inwards, which is negative from the high anchor: a right of 20 puts the edge at
    // -20.
    SetEdge(rect, 0, 1, -right);
}
void RectTransformExtensions::SetTop(Object& rect, float top) {
    SetEdge(rect, 1, 1, -top);
}
void RectTransformExtensions::SetBottom(Object& rect, float bottom) {
    SetEdge(rect, 1, 0, bottom);
}

void HorizontalLayoutGroupIfNavNar::OnCreate() {
    target->padding = newPadding;
    target->spacing = newSpacing;
    target->MarkDirty();
}

void MoveIfNavBar::OnEnable() {
    if (!forceWithNewSkinShop) return;
    const Vec4 to = newPosition;
    switch (moveType) {
    case NavBarMoveType::rectPos: return object.SetAnchoredPosition(Vec2(to));
    case NavBarMoveType::pos: return object.SetPosition(Vec3(to));
    case NavBarMoveType::localPos:
        return object.SetLocalPosition({to.x, useAlternativeHeight ? alternativeHeight : to.y, to.z});
    case NavBarMoveType::offset:
        RectTransformExtensions::SetLeft(object, to.x);
        RectTransformExtensions::SetRight(object, to.y);
        RectTransformExtensions::SetTop(object, to.z);
        RectTransformExtensions::SetBottom(object, to.w);
    }
}

} // namespace quarn
