#pragma once

#include "framework/Prelude.h"

namespace quarn {

class NavigationButtonsHandler;

/// A tab of a strip that turns pages. The selected one widens, rises and shows its label.
class NavigationButton final : public Component {
public:
    Ref<LayoutElement> Layout;
    Ref<Image> Icon;
    Ref<engine::Text> Text;
    Ref<Object> EnableDock, MovingDock;
    Ref<engine::Button> Button;

    void OnSelectionChanged(bool isSelected, bool animate);
    void OnClick();

private:
    struct Pose {
        float dockHeight, width, labelScale;
    };
    static constexpr Pose kSelected{75, 175, 1}, kUnselected{0, 100, 0};
    static constexpr float kMoveSeconds = 0.5f, kLabelSeconds = 0.2f;

    void OnCreate() override;

    Tween _currentTween;
    Ref<NavigationButtonsHandler> _handler;
};

/// Keeps a strip of tabs, and the light that glides under them, in step with a paged view.
class NavigationButtonsHandler final : public Component {
public:
    /// In the order of the pages.
    std::vector<Ref<NavigationButton>> Buttons;
    Ref<Object> SelectedLight;
    Ref<PagedScrollView> PageRect;

    void ChangePage(Ref<NavigationButton> button);
    /// Pages are numbered from 1.
    void OnPageChanged(int currentIndex);

private:
    static constexpr float kLightSpeed = 7.5f;

    void OnCreate() override;
    void OnFirstFrame() override { OnPageChanged(PageRect->CurrentPage()); }
    void OnUpdate() override;

    int _currentButton = -1;
    /// The light waits for the strip to settle.
    float _timer = 1;
};

} // namespace quarn
