#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

namespace engine {

class Entity;

namespace detail {

/// A slot of the entity table, and which of its successive tenants is meant.
struct Handle {
    std::uint32_t slot = 0, generation = 0;

    bool operator==(const Handle&) const = default;
};

struct Slot {
    Entity* entity = nullptr;
    std::uint32_t generation = 0;
};

/// Slot 0 stays empty, so the null handle needs no test of its own.
extern Slot* slots;

inline Entity* Resolve(Handle handle) {
    const Slot& slot = slots[handle.slot];
    return slot.generation == handle.generation ? slot.entity : nullptr;
}

[[noreturn]] void ThrowAbsent(const std::type_info& type);

} // namespace detail

/// The name of a type without its namespaces.
std::string ShortName(const std::type_info& type);

/// Something that a `Ref` can point at: a scene object or a component.
class Entity {
public:
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity();

    /// Where this is in the scene, for error messages.
    virtual std::string Path() const = 0;
    detail::Handle Id() const { return handle_; }

protected:
    Entity();
    /// Makes every `Ref` to this absent, ahead of the destructor.
    void Retire();

private:
    detail::Handle handle_;
};

/// A reference that tests false once its target is destroyed. Using an absent one raises an error that
/// the engine catches and logs at the edge of the running callback.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : handle_(target ? target->Id() : detail::Handle{}) {}
    Ref(T& target) : handle_(target.Id()) {}
    template <class U>
    requires(!std::same_as<U, T> && std::is_convertible_v<U*, T*>) Ref(Ref<U> other) : handle_(other.Id()) {}

    /// The target or null. For use on the spot: never store the pointer.
    T* Get() const { return static_cast<T*>(detail::Resolve(handle_)); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = Get();
        if (!target) detail::ThrowAbsent(typeid(T));
        return *target;
    }
    explicit operator bool() const { return detail::Resolve(handle_) != nullptr; }

    /// The same target as a derived type; absent when it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    /// All absent references are equal.
    friend bool operator==(Ref a, Ref b) { return detail::Resolve(a.handle_) == detail::Resolve(b.handle_); }
    detail::Handle Id() const { return handle_; }

private:
    detail::Handle handle_;
};

/// Whom a subscription, tween, routine or callback belongs to: usually `this`. Whatever it owns is dropped
/// unrun once it is destroyed.
using Owner = Ref<Entity>;

/// An owner that lasts until the game quits, for what must outlive a scene.
Owner PersistentOwner();

/// Logs the exception being handled, with the path of the entity whose code raised it.
void ReportException(Owner culprit);

/// The edge of a callback: an error raised inside is logged and the game goes on.
template <class Work>
void Guarded(Owner owner, Work&& work) {
    try {
        work();
    } catch (...) {
        ReportException(owner);
    }
}

} // namespace engine
