#include "engine/canvas/Pointer.h"

#include "engine/canvas/Showing.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"

namespace engine::pointer {
namespace {

/// How far a press may wander, in canvas units, and still be a tap.
constexpr float kDragThreshold = 24;

/// The handlers of one kind on one object, as they were when the pointer found them.
template <class Handler>
struct Listeners {
    Ref<Object> object;
    std::vector<Ref<Component>> components;

    static Listeners Above(Ref<Object> hit) {
        for (; hit; hit = hit->Parent()) {
            Listeners found{hit};
            for (const auto& component : hit->Components())
                if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component.get()))
                    found.components.push_back(*component);
            if (!found.components.empty()) return found;
        }
        return {};
    }

    /// Reaches also those that were switched off meanwhile, so that what began is always ended.
    void Tell(void (Handler::*call)(const PointerEvent&), const PointerEvent& event) const {
        for (const Ref<Component> component : components)
            if (component) Guarded(component, [&] { (dynamic_cast<Handler&>(*component).*call)(event); });
    }

    void TellRunning(void (Handler::*call)(const PointerEvent&), const PointerEvent& event) const {
        for (const Ref<Component> component : components)
            if (component && component->IsActiveAndEnabled())
                Listeners{object, {component}}.Tell(call, event);
    }

    /// Whether any of them that still runs wants the drag.
    bool Take(const PointerEvent& event) const {
        bool taken = false;
        for (const Ref<Component> component : components)
            if (component && component->IsActiveAndEnabled())
                Guarded(component,
                        [&] { taken = dynamic_cast<Handler&>(*component).TakesDrag(event) || taken; });
        return taken;
    }
};

/// Follows the pointer from frame to frame.
class Tracker {
public:
    void Step() {
        const Vec2 position = input::PointerPosition();
        event_.delta = position - std::exchange(event_.position, position);
        const bool moved = event_.delta != Vec2{0};
        if (input::PointerPressed()) {
            if (down_) Release(false);
            Press();
        } else if (down_) {
            if (moved) Drag();
            if (!input::PointerHeld()) Release(!WasCancelled());
        } else if (moved) {
            Hover(Listeners<PressHandler>::Above(ObjectAt(position)));
        }
    }

private:
    static bool WasCancelled() {
        const auto touches = input::Touches();
        return !touches.empty() && touches.front().phase == TouchPhase::Canceled;
    }

    void Hover(Listeners<PressHandler> now) {
        if (now.object == hovered_.object) return;
        std::exchange(hovered_, std::move(now)).Tell(&PressHandler::OnPointerExit, event_);
        hovered_.TellRunning(&PressHandler::OnPointerEnter, event_);
    }

    void Press() {
        down_ = true;
        event_ = {.position = event_.position,
                  .pressPosition = event_.position,
                  .pressed = ObjectAt(event_.position)};
        pressed_ = Listeners<PressHandler>::Above(event_.pressed);
        dragged_ = Listeners<DragHandler>::Above(event_.pressed);
        Hover(pressed_);
        pressed_.TellRunning(&PressHandler::OnPointerDown, event_);
        dragged_.TellRunning(&DragHandler::OnPotentialDrag, event_);
    }

    void Drag() {
        // A press that nothing took, such as one that steers the game, costs no further hit tests.
        if (pressed_.object) Hover(Listeners<PressHandler>::Above(ObjectAt(event_.position)));
        if (!dragged_.object) return;
        if (!event_.dragging) {
            const Vec2 travelled = event_.position - event_.pressPosition;
            if (glm::length(canvas::FromScreen(travelled)) < kDragThreshold) return;
            event_.dragging = true;
            event_.delta = travelled; // the way so far tells the direction better than its last step
            PassOnDrag();
            if (!dragged_.object) return;
            if (pressed_.object != dragged_.object)
                std::exchange(pressed_, {}).Tell(&PressHandler::OnPointerUp, event_);
            dragged_.TellRunning(&DragHandler::OnBeginDrag, event_);
        }
        dragged_.TellRunning(&DragHandler::OnDrag, event_);
    }

    /// Hands the drag up to the next handler above for as long as the one that has it turns it down.
    void PassOnDrag() {
        for (auto above = Listeners<DragHandler>::Above(dragged_.object->Parent()); above.object;
             above = Listeners<DragHandler>::Above(above.object->Parent())) {
            if (dragged_.Take(event_)) return;
            dragged_ = above;
            dragged_.TellRunning(&DragHandler::OnPotentialDrag, event_);
        }
    }

    void Release(bool mayClick) {
        down_ = false;
        const auto pressed = std::exchange(pressed_, {});
        const auto dragged = std::exchange(dragged_, {});
        // A button that squashes under a finger at its edge may shrink from under it: a finger that has not
        // moved still clicks it, unless another button has come between.
        const Ref<Object> under = PressTarget(ObjectAt(event_.position));
        const bool stayed = !event_.dragging && event_.position == event_.pressPosition;
        const bool clicks = mayClick && pressed.object && (under == pressed.object || (stayed && !under));
        pressed.Tell(&PressHandler::OnPointerUp, event_);
        if (clicks) pressed.TellRunning(&PressHandler::OnPointerClick, event_);
        if (event_.dragging) dragged.Tell(&DragHandler::OnEndDrag, event_);
        event_.dragging = false;
    }

    PointerEvent event_;
    Listeners<PressHandler> pressed_, hovered_;
    Listeners<DragHandler> dragged_;
    bool down_ = false;
};

Static<Tracker> tracker;

} // namespace

Ref<Object> GraphicAt(Vec2 pixel) {
    return canvas::Topmost(canvas::Collect(canvas::Purpose::HitTesting), pixel);
}

bool IsOverInterface() {
    return bool(GraphicAt(input::PointerPosition()));
}

Ref<Object> ObjectAt(Vec2 pixel) {
    if (const Ref<Object> graphic = GraphicAt(pixel)) return graphic;
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return {};
    const auto hit = physics::Raycast(camera->ScreenRay(pixel), camera->farPlane, physics::Triggers::Hit);
    return hit ? Ref<Object>{hit->collider->object} : nullptr;
}

Ref<Object> PressTarget(Ref<Object> hit) {
    return Listeners<PressHandler>::Above(hit).object;
}

void Dispatch() {
    tracker->Step();
}

} // namespace engine::pointer
