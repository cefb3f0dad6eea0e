#pragma once

#include "framework/base/Singleton.h"

namespace quarn {

/// The first touch, as the map wants it: where it began, how it moves and whether it has become a drag.
class SagaMapTouchManager final : public SingletonMB<SagaMapTouchManager> {
public:
    /// In the editor, keeps positions inside the screen.
    bool lockCursor = true;
    /// Not read: a drag always begins at `kDragPixels`.
    float movedMinDistance = 30;

    bool touchDown = false;
    /// Stays as it is after the release, until the next touch begins.
    bool touchMoved = false;
    Vec2 touchInitialPositionScreen{0}, touchPositionScreen{0}, touchDeltaPositionScreen{0};
    Event<> onTouchBegan, onTouchEnded;

    float Travelled() const { return glm::distance(touchInitialPositionScreen, touchPositionScreen); }
    Vec2 ScreenScale(float x, float y) const { return Vec2{x, y} / screen::Size(); }
    void SetDeltaPositionScreen(float x, float y) { touchDeltaPositionScreen = {x, y}; }
    void FocusGameView() {}

private:
    static constexpr float kDragPixels = 30;

    void OnUpdate() override;
    void Begin(Vec2 position);
    void Move(Vec2 position);
    void End();
    Vec2 Confined(Vec2 position) const;
};

/// A pointer that trails the mouse, for recordings made in the editor.
class EditorCursor final : public Component {
public:
    float speed = 5;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void ScaleTo(float scale);
};

} // namespace quarn
