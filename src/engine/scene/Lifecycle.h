#pragma once

#include "engine/scene/Object.h"

namespace engine {

/// Gives components their callbacks, and frees what is destroyed. Nothing is freed in the middle of a
/// frame, which is what makes it safe for a callback to destroy anything.
struct Lifecycle {
    /// The root of a scene, dormant until `Wake`.
    static std::unique_ptr<Object> MakeRoot(std::string name);
    static void Wake(Object& object);
    static Object& Instantiate(const Template& source, Object& parent, const Placement& placement);

    static void Register(Component& component);
    static std::vector<Component*> FindComponents(bool (*matches)(Component*));

    /// Brings the callbacks up to date after a change of parent, activity or enabled state.
    static void Refresh(Object& object);
    static void Refresh(Component& component);

    static void RunPhysicsSteps();
    static void RunFirstFrames();
    static void RunUpdates();
    static void RunLateUpdates();
    static void NotifyFocus(bool hasFocus);
    static void NotifyQuit();
    static void NotifyContact(Object& object, const Contact& contact, bool entered);
    static void NotifyTrigger(Object& object, Collider& other, bool entered);

    static void Doom(Object& object);
    static void Doom(Component& component);
    static void FreeDoomed();
    /// Disables everything under the object and tells it that it is being destroyed.
    static void Shut(Object& object);
    /// Frees a shut object that has no parent.
    static void Free(std::unique_ptr<Object> object);

private:
    /// Destroyed, or under an object that is, and only waiting for the end of the frame: it gets no more
    /// callbacks but those of its departure.
    static bool IsLeaving(const Object& object);
    static void Create(Component& component);
    static void Shut(Component& component);
    static void Unregister(Component& component);
    static void UpdateActive(Object& object, std::vector<Component*>& affected);
    static void RunTick(Component::Tick tick, void (Component::*callback)());
    template <class Call>
    static void Notify(std::vector<Component*> components, Call call);
};

/// The scene list's part in a frame and in a launch.
namespace scenes {

void ApplyRequests();
void EndAll();
Object& ActiveRoot();
Object& PersistentRoot();

} // namespace scenes
} // namespace engine
