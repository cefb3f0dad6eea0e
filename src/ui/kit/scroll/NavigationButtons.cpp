/*
 * Keeps a bar of tabs in step with a paging view. A click only asks the view to turn; the tabs
 * change when the view raises SnapStart or Settled, so a swipe and a click take the same path.
 */
#include "ui/kit/scroll/NavigationButtons.h"

namespace quarn {

void QibNavigationButton::OnCreate() {
    button = object.Get<Button>();
    layoutElement = object.Get<LayoutElement>();
    ShowMarks(false);
}

void QibNavigationButton::ShowActive(bool animated) {
    ShowMarks(true);
    // A scaling still under way would write over the scale set below.
    tween::Kill(icon->object);
    if (animated) {
        tween::Scale(icon, activeIconScale, scaleDuration);
    } else {
        icon->object.SetLocalScale({activeIconScale, activeIconScale, 1});
    }
    if (layoutElement) layoutElement->flexibleWidth = activeIconScale;
}

void QibNavigationButton::ShowInactive() {
    ShowMarks(false);
    tween::Kill(icon->object);
    icon->object.SetLocalScale({inactiveIconScale, inactiveIconScale, 1});
}

void QibNavigationButton::ShowMarks(bool shown) {
    icon->object.SetActive(shown);
    activeState->object.SetActive(shown);
}

void QibNavigationButtonBar::OnCreate() {
    buttons = object.GetAllInChildren<QibNavigationButton>();
    targetScrollRect->SnapStart.Add(this, [this](int, int index) {
        // Holds clicks off until Settled clears it.
        snapping = true;
        Activate(index);
    });
    // An interrupted glide may end on another page than it set out for, even on the one that it left.
    targetScrollRect->Settled.Add(this, [this](int index) {
        snapping = false;
        Activate(index);
    });
}

void QibNavigationButtonBar::ButtonClick(int index) {
    if (!snapping) targetScrollRect->SetItemIndex(index);
}

void QibNavigationButtonBar::Activate(int index) {
    // An ordinary turn reports its page twice, at the start and on settling; this keeps the second
    // from replaying the animation.
    if (index == activeIndex_) return;
    // The new index is stored before the old tab is looked up. At first the old one is -1, for
    // which ButtonAt gives null.
    if (const auto previous = ButtonAt(std::exchange(activeIndex_, index))) previous->ShowInactive();
    if (const auto next = ButtonAt(index)) next->ShowActive(true);
}

Ref<QibNavigationButton> QibNavigationButtonBar::ButtonAt(int index) const {
    return index >= 0 && index < std::ssize(buttons) ? buttons[index] : nullptr;
}

} // namespace quarn
