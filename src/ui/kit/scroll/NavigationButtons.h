#pragma once

#include "ui/kit/scroll/ScrollRects.h"

namespace quarn {

/// A tab, which shows its icon and its marker only while it is the active one.
class QibNavigationButton final : public Component {
public:
    Ref<Image> icon, activeState;
    /// The first is also the share of the bar that the tab takes once it has been active.
    float activeIconScale = 1, inactiveIconScale = 0.8f;
    float scaleDuration = 0.1f;

    void Enable(bool /*recursively*/ = false) { button->interactable = true; }
    void Disable(bool /*recursively*/ = false) { button->interactable = false; }
    void ShowActive(bool animated);
    void ShowInactive();

private:
    void OnCreate() override;
    void ShowMarks(bool shown);

    Ref<LayoutElement> layoutElement;
    Ref<Button> button;
};

/// The tabs under its object follow a paging view, and turn it.
class QibNavigationButtonBar final : public Component {
public:
    Ref<QibSnapScrollRect> targetScrollRect;

    /// Ignored until the view has settled.
    void ButtonClick(int index);

private:
    void OnCreate() override;
    void Activate(int index);
    Ref<QibNavigationButton> ButtonAt(int index) const;

    std::vector<Ref<QibNavigationButton>> buttons;
    bool snapping = false;
    int activeIndex_ = -1;
};

} // namespace quarn
