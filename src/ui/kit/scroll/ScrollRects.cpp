/*
 * Passes drags on to outer views and snaps paged content to a page. The nested view decides at the
 * start of a drag who gets it and keeps to that until the end. The snapping view picks a page on
 * release, and its turns go through TurnTo and end in SettleOn, at once or after a glide.
 */
#include "ui/kit/scroll/ScrollRects.h"

namespace quarn {

void QibNestedScrollRect::OnCreate() {
    // Goes upwards from the nearest parent. Ancestors without a handler do not count towards the
    // limit.
    for (Ref<Object> above = object.Parent(); above && std::ssize(dragHandlers) < maxPropagationLevel;
         above = above->Parent())
        if (auto* handler = above->TryGet<DragHandler>())
            dragHandlers.push_back(dynamic_cast<Component*>(handler));
}

void QibNestedScrollRect::TellAncestors(void (DragHandler::*stage)(const PointerEvent&),
                                        const PointerEvent& event) const {
    for (const Ref<Component> handler : dragHandlers)
        if (handler) (dynamic_cast<DragHandler&>(*handler).*stage)(event);
}

void QibNestedScrollRect::OnPotentialDrag(const PointerEvent& event) {
    if (!interactable) return;
    // The direction is not known yet, so both the ancestors and this view hear of it.
    TellAncestors(&DragHandler::OnPotentialDrag, event);
    ScrollView::OnPotentialDrag(event);
}

void QibNestedScrollRect::OnBeginDrag(const PointerEvent& event) {
    if (!interactable) return;
    const Vec2 way = glm::abs(event.delta);
    // A view that scrolls only sideways passes on a movement of (2, 5) but keeps (5, 2); a tie
    // stays here.
    propagate = (!horizontal && way.x > way.y) || (!vertical && way.x < way.y);
    propagate ? TellAncestors(&DragHandler::OnBeginDrag, event) : ScrollView::OnBeginDrag(event);
}

void QibNestedScrollRect::OnDrag(const PointerEvent& event) {
    if (!interactable) return;
    propagate ? TellAncestors(&DragHandler::OnDrag, event) : ScrollView::OnDrag(event);
}

void QibNestedScrollRect::OnEndDrag(const PointerEvent& event) {
    if (!interactable) return;
    propagate ? TellAncestors(&DragHandler::OnEndDrag, event) : ScrollView::OnEndDrag(event);
    propagate = false;
}

void QibSnapScrollRect::OnCreate() {
    QibNestedScrollRect::OnCreate();
    if (!content) return;
    axis = horizontal ? 0 : 1;
    itemCount = content->ChildCount();
    // Five pages lie 0.25 apart. A single page gets 0, which avoids dividing by zero.
    normalizedStep = itemCount > 1 ? 1 / float(itemCount - 1) : 0;
}

void QibSnapScrollRect::OnBeginDrag(const PointerEvent& event) {
    if (!interactable) return;
    dragHorizontalNormalizedPosition = Position();
    // A glide left running would go on moving the content under the finger.
    glide_.Kill();
    QibNestedScrollRect::OnBeginDrag(event);
}

void QibSnapScrollRect::OnEndDrag(const PointerEvent& event) {
    if (!interactable) return;
    // This also runs after a drag that was passed on, and then settles the view on a page again.
    SetItemIndex(PageAfterDrag());
    QibNestedScrollRect::OnEndDrag(event);
}

int QibSnapScrollRect::PageAfterDrag() const {
    if (itemCount < 2) return 0;
    const float dragged = Position() - dragHorizontalNormalizedPosition;
    // With a step of 0.25 and a threshold of 0.2, a drag of more than 0.05 turns one page from
    // itemIndex, and a shorter one goes to the nearest. TurnTo clamps a result past either end.
    if (snapThreshold > 0 && std::abs(dragged) > normalizedStep * snapThreshold)
        return itemIndex + (dragged > 0 ? 1 : -1);
    return RoundToInt(Position() / normalizedStep);
}

void QibSnapScrollRect::TurnTo(int index, bool glides) {
    index = std::clamp(index, 0, std::max(itemCount - 1, 0));
    // Raised while itemIndex still holds the old page, which is -1 for the first turn.
    if (index != itemIndex) SnapStart.Raise(itemIndex, index);
    glide_.Kill();
    const float goal = normalizedStep * float(index);
    if (!glides) {
        SetPosition(goal);
        return SettleOn(index);
    }
    glide_ = tween::Value(this, Position(), goal, snapAnimationTime, [this](float at) { SetPosition(at); })
                 .Eased(snapAnimationEaseType)
                 .OnComplete(this, [this, index] { SettleOn(index); });
}

void QibSnapScrollRect::SettleOn(int index) {
    // The new page is stored before the events go out, so their handlers already read it from
    // ItemIndex().
    const bool turned = std::exchange(itemIndex, index) != index;
    Settled.Raise(index);
    if (turned) SnapEnd.Raise(index);
}

// The engine counts from the bottom, and pages from the top.
float QibSnapScrollRect::Position() const {
    if (!content) return 0;
    return axis == 0 ? NormalizedPosition().x : 1 - NormalizedPosition().y;
}

void QibSnapScrollRect::SetPosition(float position) {
    if (!content) return;
    // Both axes are read so that the other one is written back unchanged.
    Vec2 both = NormalizedPosition();
    both[axis] = axis == 0 ? position : 1 - position;
    SetNormalizedPosition(both);
}

} // namespace quarn
