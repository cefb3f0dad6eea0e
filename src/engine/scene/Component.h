#pragma once

#include "engine/core/Routine.h"

namespace engine {

class Collider;
class Object;
struct Contact;

/// A piece of behaviour on an object. Override the callbacks that it needs; authored values are public
/// fields, set by whoever builds the object before the first callback runs.
class Component : public Entity {
public:
    /// The object that this is part of.
    Object& object;

    ~Component() override;

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled, on an active object: only then does it get frame callbacks.
    bool IsActiveAndEnabled() const { return running_; }
    /// Removes this component from its object at the end of the frame.
    void DestroyComponent();

    /// Runs a routine up to its first wait. It ends when the object is deactivated or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    /// The same for a coroutine lambda, whose captures are kept for as long as it runs.
    RoutineHandle StartRoutine(std::function<Routine()> lambda);
    void StopAllRoutines();
    /// Calls `action` after scaled seconds, also if the object is inactive by then.
    RoutineHandle Invoke(float seconds, std::function<void()> action);

    std::string Path() const override;

protected:
    Component();

    /// Once, when the object is first active, even if this component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void OnFirstFrame() {}
    virtual void OnDisable() {}
    /// Only for a component that got `OnCreate`. Everything destroyed along with it still exists.
    virtual void OnDestroy() {}

    virtual void OnContactEnter(const Contact&) {}
    virtual void OnContactExit(const Contact&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}

    virtual void OnFocusChanged(bool /*hasFocus*/) {}
    virtual void OnQuit() {}

private:
    friend class Object;
    friend struct Lifecycle;

    /// The three ticks. A component that leaves one as it is here is dropped from that tick's list.
    enum Tick { PhysicsTick, UpdateTick, LateTick, kTickCount };
    virtual void OnPhysicsStep() { ignores_[PhysicsTick] = true; }
    virtual void OnUpdate() { ignores_[UpdateTick] = true; }
    virtual void OnLateUpdate() { ignores_[LateTick] = true; }

    enum class Stage : std::uint8_t { Built, Created, Started, Destroyed };

    Stage stage_ = Stage::Built;
    bool enabled_ = true;
    bool running_ = false;
    bool hasRoutines_ = false;
    bool ignores_[kTickCount] = {};
    bool listed_[kTickCount] = {};
    std::uint32_t typeIndex_ = 0; // its place among the components of its type
    std::uint64_t serial_;        // its place in the order of creation
};

} // namespace engine
