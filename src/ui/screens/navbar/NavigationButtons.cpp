/*
 * Keeps a strip of tabs in step with a paged view. A click only asks the view for another page;
 * the tabs change when the view reports the new page, which also sets the target that the light
 * follows each frame.
 */
#include "ui/screens/navbar/NavigationButtons.h"

namespace quarn {

void NavigationButton::OnCreate() {
    _handler = object.GetInParent<NavigationButtonsHandler>();
}

void NavigationButton::OnClick() {
    _handler->ChangePage(this);
}

void NavigationButton::OnSelectionChanged(bool isSelected, bool animate) {
    const Pose pose = isSelected ? kSelected : kUnselected;
    const Vec2 size{pose.width, Layout->preferredSize.y};
    // Two sequences must not drive the same dock, width and label at once.
    _currentTween.Kill();
    _currentTween = tween::Sequence(this)
                        .Join(tween::LocalMoveY(MovingDock, pose.dockHeight, kMoveSeconds))
                        .Join(tween::Field(Layout, &LayoutElement::preferredSize, size, kMoveSeconds))
                        .Join(tween::Scale(Text, pose.labelScale, kLabelSeconds))
                        .Eased(Ease::OutQuad);
    if (!animate) _currentTween.Complete();
    EnableDock->SetActive(isSelected);
    // The selected tab cannot be clicked again.
    Button->interactable = !isSelected;
}

void NavigationButtonsHandler::OnCreate() {
    SelectedLight->SetLocalPosition({0, SelectedLight->LocalPosition().y, 0});
    PageRect->onPageChanged.Add(this, [this](int, int current) { OnPageChanged(current); });
}

void NavigationButtonsHandler::ChangePage(Ref<NavigationButton> button) {
    // Turns an index into a page number: the third button has index 2 and asks for page 3. The
    // button must be in Buttons.
    PageRect->SetCurrentPage(int(std::ranges::find(Buttons, button) - Buttons.begin()) + 1);
}

void NavigationButtonsHandler::OnPageChanged(int currentIndex) {
    _currentButton = currentIndex - 1;
    for (int i = 0; i < std::ssize(Buttons); ++i) Buttons[i]->OnSelectionChanged(i == _currentButton, true);
}

void NavigationButtonsHandler::OnUpdate() {
    if (_timer >= 0) {
        _timer -= time::Delta();
        return;
    }
    // Holds from the start, when the index is -1, until a page with a tab is known.
    if (_currentButton < 0 || _currentButton >= std::ssize(Buttons)) return;
    const Vec3 light = SelectedLight->LocalPosition();
    // Read anew each frame, because tabs shift while their widths change. At 60 frames a second
    // the light covers an eighth of the remaining gap per frame.
    const float target = Buttons[_currentButton]->object.LocalPosition().x;
    if (light.x != target)
        SelectedLight->SetLocalPosition({Lerp(light.x, target, time::Delta() * kLightSpeed), 0, light.z});
}

} // namespace quarn
