/*
 * Implements the calls that a component makes on itself, handing changes of state to Lifecycle and
 * coroutines to the routine scheduler, with the component as their owner.
 */
#include "engine/scene/Lifecycle.h"

namespace engine {
namespace {

Static<std::uint64_t> componentsMade;

// The parameter lives in this coroutine's frame, which keeps the lambda's captures alive until the
// inner routine ends.
Routine Holding(std::function<Routine()> lambda) {
    co_await lambda();
}

Routine After(float seconds, std::function<void()> action) {
    co_await wait::Seconds(seconds);
    action();
}

} // namespace

// Object::Add sets `building_` just before it constructs the component, so a component must be
// made through it.
Component::Component() : object(*Object::building_), serial_(++*componentsMade) {}

Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    Lifecycle::Refresh(*this);
}

void Component::DestroyComponent() {
    Lifecycle::Doom(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!object.IsActive()) {
        log::Warning("{} is inactive and cannot start a routine", Path());
        return {};
    }
    // Lifecycle::Refresh reads this to stop the routines when the object turns inactive.
    hasRoutines_ = true;
    return routines::Start(this, std::move(routine));
}

RoutineHandle Component::StartRoutine(std::function<Routine()> lambda) {
    return StartRoutine(Holding(std::move(lambda)));
}

void Component::StopAllRoutines() {
    routines::StopAll(this);
}

RoutineHandle Component::Invoke(float seconds, std::function<void()> action) {
    return routines::Start(this, After(seconds, std::move(action)), false);
}

std::string Component::Path() const {
    return object.Path() + " (" + ShortName(typeid(*this)) + ")";
}

} // namespace engine
