#pragma once

#include "engine/core/Ref.h"

#include <memory>

namespace engine {

/// A function and its owner, written `{this, [this] { ... }}` or `{this, &Shop::Close}`. Calling one that
/// is empty, or whose owner is gone, does nothing.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(Owner owner, std::function<void(Args...)> function)
        : owner_(owner), function_(std::move(function)) {}
    template <class C, class Result, class... Params>
    Callback(std::type_identity_t<Ref<C>> owner, Result (C::*method)(Params...))
        : Callback(owner, [owner, method](Args... args) { (owner.Get()->*method)(args...); }) {}

    void operator()(Args... args) const {
        // The copy lets the function replace or destroy the callback that holds it.
        if (*this) Guarded(owner_, [&, function = function_] { function(args...); });
    }
    explicit operator bool() const { return function_ && owner_; }
    Owner GetOwner() const { return owner_; }

private:
    Owner owner_;
    std::function<void(Args...)> function_;
};

using Action = Callback<>;

namespace detail {
/// How many listeners all events hold together, departed ones not yet swept out included: a figure for
/// finding leaks.
inline std::int64_t heldListeners = 0;
} // namespace detail

inline std::int64_t HeldListenerCount() {
    return detail::heldListeners;
}

/// Calls its listeners in the order they joined. One that joins or leaves meanwhile does not change the
/// running round, and one whose owner is destroyed leaves by itself, so an event may be a plain static.
template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event& other) : listeners_(other.listeners_) { detail::heldListeners += Held(); }
    Event& operator=(const Event& other) {
        if (this != &other) {
            Clear();
            listeners_ = other.listeners_;
            detail::heldListeners += Held();
        }
        return *this;
    }
    ~Event() { Clear(); }

    void Add(Callback<Args...> listener) {
        Remove(nullptr);
        listeners_.push_back(std::move(listener));
        ++detail::heldListeners;
    }
    void Add(Owner owner, std::function<void(Args...)> function) { Add({owner, std::move(function)}); }
    template <class C, class Result, class... Params>
    void Add(std::type_identity_t<Ref<C>> owner, Result (C::*method)(Params...)) {
        Add({owner, method});
    }

    /// Removes every listener of this owner.
    void Remove(Owner owner) {
        detail::heldListeners -= std::int64_t(
            std::erase_if(listeners_, [&](const auto& each) { return !each || each.GetOwner() == owner; }));
    }
    void Clear() {
        detail::heldListeners -= Held();
        listeners_.clear();
    }

    void Raise(Args... args) const {
        for (const auto& listener : std::vector(listeners_)) listener(args...);
    }

    int ListenerCount() const {
        int count = 0;
        for (const auto& listener : listeners_) count += bool(listener);
        return count;
    }

private:
    std::int64_t Held() const { return std::int64_t(listeners_.size()); }

    std::vector<Callback<Args...>> listeners_;
};

} // namespace engine
