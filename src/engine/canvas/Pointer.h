#pragma once

#include "engine/scene/Object.h"

namespace engine {

/// What the pointer is doing, in screen pixels.
struct PointerEvent {
    Vec2 position, delta, pressPosition;
    /// The graphic or collider that the press landed on.
    Ref<Object> pressed;
    bool dragging = false;
};

/// For a component that reacts to presses. The pointer hits the topmost graphic that catches it, or else
/// the nearest collider that the main camera sees; the nearest object from there upwards that has such a
/// component gets the calls, on all of them that are enabled.
class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Always follows a down, wherever the pointer is by then.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// Released over the object that was pressed, without an ancestor having taken a drag from it.
    virtual void OnPointerClick(const PointerEvent&) {}
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}

protected:
    ~PressHandler() = default;
};

/// For a component that reacts to drags, found the same way.
class DragHandler {
public:
    /// At the press, before it is known to be a drag.
    virtual void OnPotentialDrag(const PointerEvent&) {}
    /// Asked as a drag begins, when another handler lies above: false leaves this one to it, as a slider in
    /// a scrolling list leaves it a drag across its track. `event.delta` is the way so far.
    virtual bool TakesDrag(const PointerEvent&) { return true; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

namespace pointer {

/// The topmost graphic that catches the pointer at this pixel.
Ref<Object> GraphicAt(Vec2 pixel);
bool IsOverInterface();
/// That graphic, or else the nearest collider there.
Ref<Object> ObjectAt(Vec2 pixel);
/// The object whose press handlers hear of a press on `hit`.
Ref<Object> PressTarget(Ref<Object> hit);
/// The runtime's step: turns this frame's input into calls.
void Dispatch();

} // namespace pointer
} // namespace engine
