/*
 * Turns polled pointer input into a single touch with a beginning, a drag state and an end. A
 * press begins it, frames with the pointer held move it, and the first frame without ends it. The
 * editor's cursor listens to the beginning and the end to change its size.
 */
#include "meta/map/SagaMapTouchManager.h"

namespace quarn {

void SagaMapTouchManager::OnUpdate() {
    if (input::PointerPressed()) return Begin(input::PointerPosition());
    if (!touchDown) return;
    // However the finger was lost (lifted, cancelled, or while the map was hidden), the touch is over.
    input::PointerHeld() ? Move(input::PointerPosition()) : End();
}

void SagaMapTouchManager::Begin(Vec2 position) {
    touchInitialPositionScreen = position;
    touchPositionScreen = Confined(position);
    touchDown = true;
    touchMoved = false;
    onTouchBegan.Raise();
}

void SagaMapTouchManager::Move(Vec2 position) {
    // Has to be taken before the position is overwritten, as it is the step since the last update.
    touchDeltaPositionScreen = Confined(position) - touchPositionScreen;
    touchPositionScreen = Confined(position);
    // A finger that returns to its start is still dragging. Exactly 30 pixels is not yet a drag.
    if (Travelled() > kDragPixels) touchMoved = true;
}

void SagaMapTouchManager::End() {
    touchDown = false;
    // Listeners to the end find these at zero, but can still tell a tap from a drag by touchMoved.
    touchInitialPositionScreen = touchPositionScreen = touchDeltaPositionScreen = Vec2{0};
    onTouchEnded.Raise();
}

Vec2 SagaMapTouchManager::Confined(Vec2 position) const {
    return device->isEditor && lockCursor ? glm::clamp(position, Vec2{0}, screen::Size()) : position;
}

void EditorCursor::OnCreate() {
    if (!device->isEditor) return object.Destroy();
    tween::Fade(object.GetInChildren<Image>(), 1, 0.25f);
    SagaMapTouchManager::Instance()->onTouchBegan.Add(this, [this] { ScaleTo(0.5f); });
    SagaMapTouchManager::Instance()->onTouchEnded.Add(this, [this] { ScaleTo(1); });
}

void EditorCursor::OnUpdate() {
    const Vec3 mouse{canvas::FromScreen(input::PointerPosition()), 0};
    object.SetPosition(Lerp(object.Position(), mouse, time::Delta() * speed));
}

void EditorCursor::ScaleTo(float scale) {
    tween::Kill(object);
    tween::Scale(object, scale, 0.2f);
}

} // namespace quarn
