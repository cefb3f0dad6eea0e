/*
 * Moves components through their stages, calls them back and frees what is destroyed. Changes of
 * activity, parent or enabled state go through Refresh, which works out the new state, compares it
 * with the stored flag and calls back only on a difference. Components that start running enter
 * the lists that RunFirstFrames and RunTick go through. Doom only queues; FreeDoomed later shuts
 * what is queued, which sends the last callbacks, and then frees it.
 */
#include "engine/scene/Lifecycle.h"

namespace engine {
namespace {

// The `Ref` lists may hold entries that have gone absent, so their readers check each one.
// `byType` holds plain pointers, so a component must be unregistered before it is freed.
struct Lists {
    std::vector<Ref<Component>> ticking[3];
    std::vector<Ref<Component>> awaitingFirstFrame;
    std::vector<Ref<Object>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
    /// By exact type, so that a search tests each type once instead of each component.
    std::unordered_map<const std::type_info*, std::vector<Component*>> byType;
};

Static<Lists> lists;

void Collect(const Object& object, std::vector<Component*>& into) {
    for (const auto& component : object.Components()) into.push_back(component.get());
}

std::vector<Component*> ComponentsOn(const Object& object) {
    std::vector<Component*> components;
    Collect(object, components);
    return components;
}

std::vector<Component*> ComponentsUnder(Object& root) {
    std::vector<Component*> components;
    root.Visit([&](Object& each) {
        Collect(each, components);
        return true;
    });
    return components;
}

std::vector<Component*> AllComponents() {
    return Lifecycle::FindComponents([](Component*) { return true; });
}

} // namespace

std::unique_ptr<Object> Lifecycle::MakeRoot(std::string name) {
    std::unique_ptr<Object> root(new Object(std::move(name), nullptr));
    root->dormant_ = true;
    return root;
}

void Lifecycle::Wake(Object& object) {
    object.dormant_ = false;
    Refresh(object);
}

Object& Lifecycle::Instantiate(const Template& source, Object& parent, const Placement& placement) {
    if (!source) throw std::runtime_error("instantiated a template that is absent");
    Object& object = parent.AddChild(source.Name());
    object.source_ = source;
    // AddChild copied the parent's active state. Clearing it here keeps everything the builder
    // adds inactive too, so no component gets OnCreate while the object is half built.
    object.dormant_ = true;
    object.active_ = false;
    try {
        source.recipe_->build(object);
    } catch (...) {
        // Its components never reached Created, so the half-built object is later freed without an
        // OnDestroy.
        object.Destroy();
        throw;
    }
    // Placed before Wake, so that OnCreate already sees the final position and rotation.
    if (placement.position) object.SetPosition(*placement.position);
    if (placement.rotation) object.SetRotation(*placement.rotation);
    Wake(object);
    return object;
}

void Lifecycle::Register(Component& component) {
    auto& ofType = lists->byType[&typeid(component)];
    component.typeIndex_ = std::uint32_t(ofType.size());
    ofType.push_back(&component);
    Create(component);
    Refresh(component);
}

// The last of the type fills the gap, so removal needs no search: taking B from A, B, C leaves A,
// C, with C's index now 1. The component must still be whole, since typeid looks up its exact
// type.
void Lifecycle::Unregister(Component& component) {
    auto& ofType = lists->byType[&typeid(component)];
    ofType[component.typeIndex_] = ofType.back();
    ofType.back()->typeIndex_ = component.typeIndex_;
    ofType.pop_back();
    component.Retire();
}

std::vector<Component*> Lifecycle::FindComponents(bool (*matches)(Component*)) {
    std::vector<Component*> found;
    for (const auto& [type, components] : lists->byType)
        if (!components.empty() && matches(components.front()))
            found.insert(found.end(), components.begin(), components.end());
    // Neither the map nor the lists keep an order, since Unregister moves entries about; the
    // serial numbers restore the order of creation.
    std::ranges::sort(found, {}, &Component::serial_);
    return found;
}

void Lifecycle::UpdateActive(Object& object, std::vector<Component*>& affected) {
    const Object* parent = object.ParentNode();
    const bool active = object.activeSelf_ && !object.dormant_ && (!parent || parent->active_);
    // Children take their state from this flag, so when it does not change nothing below can
    // change either, and the walk stops.
    if (std::exchange(object.active_, active) == active) return;
    Collect(object, affected);
    for (Transform* child : object.children_) UpdateActive(static_cast<Object&>(*child), affected);
}

// The affected components are collected before any callback, since a callback may change the
// hierarchy. Two passes follow, so every OnCreate in the branch has run before the first OnEnable.
void Lifecycle::Refresh(Object& object) {
    std::vector<Component*> affected;
    UpdateActive(object, affected);
    for (Component* component : affected) {
        if (!component->object.active_ && std::exchange(component->hasRoutines_, false))
            component->StopAllRoutines();
        Create(*component);
    }
    for (Component* component : affected) Refresh(*component);
}

bool Lifecycle::IsLeaving(const Object& object) {
    if (lists->doomedObjects.empty()) return false; // the common case, without a walk up the tree
    for (const Object* each = &object; each; each = each->ParentNode())
        if (each->doomed_) return true;
    return false;
}

void Lifecycle::Create(Component& component) {
    if (component.stage_ != Component::Stage::Built || !component.object.active_ ||
        IsLeaving(component.object))
        return;
    // Set before the callback, so that a refresh caused from inside OnCreate does not run it
    // again.
    component.stage_ = Component::Stage::Created;
    Guarded(component, [&] { component.OnCreate(); });
}

void Lifecycle::Refresh(Component& component) {
    using enum Component::Stage;
    const bool alive = component.stage_ == Created || component.stage_ == Started;
    const bool running =
        alive && component.enabled_ && component.object.active_ && !IsLeaving(component.object);
    if (std::exchange(component.running_, running) == running) return;
    if (!running) return Guarded(component, [&] { component.OnDisable(); });

    // Disabling and enabling before the first frame queues the component twice; RunFirstFrames
    // skips the second entry because the stage is Started by then.
    if (component.stage_ == Created) lists->awaitingFirstFrame.push_back(component);
    // `listed_` keeps a component that is switched off and on between two ticks from being
    // entered, and so called, twice.
    for (int tick = 0; tick < Component::kTickCount; ++tick)
        if (!component.ignores_[tick] && !std::exchange(component.listed_[tick], true))
            lists->ticking[tick].push_back(component);
    Guarded(component, [&] { component.OnEnable(); });
}

void Lifecycle::RunFirstFrames() {
    auto& waiting = lists->awaitingFirstFrame;
    // The size is read anew each time, so components enabled by a first-frame callback get theirs
    // in this same run.
    for (std::size_t i = 0; i < waiting.size(); ++i) { // a callback may add to the list
        Component* component = waiting[i].Get();
        if (!component || !component->running_ || component->stage_ != Component::Stage::Created ||
            IsLeaving(component->object))
            continue;
        component->stage_ = Component::Stage::Started;
        Guarded(component, [&] { component->OnFirstFrame(); });
    }
    waiting.clear();
}

void Lifecycle::RunTick(Component::Tick tick, void (Component::*callback)()) {
    auto& ticking = lists->ticking[tick];
    // The count is fixed at the start, so what a callback adds to the list waits for the next
    // tick.
    for (std::size_t i = 0, count = ticking.size(); i < count; ++i) {
        Component* component = ticking[i].Get();
        if (component && component->running_ && component->stage_ == Component::Stage::Started &&
            !IsLeaving(component->object))
            Guarded(component, [&] { (component->*callback)(); });
    }
    // A component that does not override the callback runs the base version once, which sets
    // `ignores_`, and is dropped here. One that stopped running is dropped as well, and clearing
    // `listed_` lets Refresh enter it again.
    std::erase_if(ticking, [tick](Ref<Component> each) {
        return !each || !(each->listed_[tick] = each->running_ && !each->ignores_[tick]);
    });
}

void Lifecycle::RunPhysicsSteps() {
    RunTick(Component::PhysicsTick, &Component::OnPhysicsStep);
}
void Lifecycle::RunUpdates() {
    RunTick(Component::UpdateTick, &Component::OnUpdate);
}
void Lifecycle::RunLateUpdates() {
    RunTick(Component::LateTick, &Component::OnLateUpdate);
}

// Works on its own copy of the list and checks each component just before its call, since an
// earlier callback may have disabled or destroyed it.
template <class Call>
void Lifecycle::Notify(std::vector<Component*> components, Call call) {
    for (Component* component : components)
        if (component->running_ && !IsLeaving(component->object))
            Guarded(component, [&] { call(*component); });
}

void Lifecycle::NotifyFocus(bool hasFocus) {
    Notify(AllComponents(), [&](Component& each) { each.OnFocusChanged(hasFocus); });
}

void Lifecycle::NotifyQuit() {
    Notify(AllComponents(), [](Component& each) { each.OnQuit(); });
}

void Lifecycle::NotifyContact(Object& object, const Contact& contact, bool entered) {
    Notify(ComponentsOn(object),
           [&](Component& each) { entered ? each.OnContactEnter(contact) : each.OnContactExit(contact); });
}

void Lifecycle::NotifyTrigger(Object& object, Collider& other, bool entered) {
    Notify(ComponentsOn(object),
           [&](Component& each) { entered ? each.OnTriggerEnter(other) : each.OnTriggerExit(other); });
}

void Lifecycle::Doom(Object& object) {
    lists->doomedObjects.push_back(object);
}
void Lifecycle::Doom(Component& component) {
    lists->doomedComponents.push_back(component);
}

void Lifecycle::Shut(Component& component) {
    using enum Component::Stage;
    // With the stage at Destroyed, Refresh sees the component as no longer alive and sends
    // OnDisable if it was running. A second Shut finds Destroyed and sends nothing, which matters
    // after DestroyImmediately, whose objects are shut again in FreeDoomed.
    const auto stage = std::exchange(component.stage_, Destroyed);
    Refresh(component);
    if (stage == Created || stage == Started) Guarded(component, [&] { component.OnDestroy(); });
}

void Lifecycle::Shut(Object& object) {
    object.doomed_ = object.dormant_ = true;
    // Going dormant turns the whole branch inactive, so every OnDisable in it comes before the
    // first OnDestroy.
    Refresh(object);
    for (Component* component : ComponentsUnder(object)) Shut(*component);
}

void Lifecycle::Free(std::unique_ptr<Object> object) {
    // Every reference goes absent before the first destructor runs, so none sees a half-freed branch.
    object->Visit([](Object& each) {
        for (const auto& component : each.components_) Unregister(*component);
        each.Retire();
        return true;
    });
}

void Lifecycle::FreeDoomed() {
    // Callbacks run by Shut may destroy more, so this repeats until both queues stay empty.
    while (!lists->doomedObjects.empty() || !lists->doomedComponents.empty()) {
        for (const Ref<Component> component : std::exchange(lists->doomedComponents, {})) {
            // Absent if the component was queued twice and has already been freed.
            if (!component) continue;
            Shut(*component);
            auto& siblings = component->object.components_;
            const auto place = std::ranges::find(siblings, component.Get(), &std::unique_ptr<Component>::get);
            // Holds the component until the end of this turn, so that it leaves its object's list
            // and is unregistered before its destructor runs.
            const std::unique_ptr<Component> freed = std::move(*place);
            siblings.erase(place);
            Unregister(*freed);
        }
        const auto objects = std::exchange(lists->doomedObjects, {});
        for (const Ref<Object> object : objects)
            if (object) Shut(*object);
        for (const Ref<Object> object : objects) {
            // When a parent and its child are both queued and the parent comes first, freeing it
            // takes the child along, and the child's entry is absent by now.
            if (!object) continue;
            object->Link(nullptr);
            Free(std::unique_ptr<Object>(object.Get()));
        }
    }
}

} // namespace engine
