#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace engine {

/// What every `Static` shares: a place on the list that the engine resets.
class StaticSlot {
public:
    StaticSlot(const StaticSlot&) = delete;
    StaticSlot& operator=(const StaticSlot&) = delete;

    static void ResetAll();

protected:
    StaticSlot();
    ~StaticSlot();

private:
    virtual void Reset() = 0;

    StaticSlot* next_;
};

/// A global that lasts for one launch: it goes back to its first value when the game quits, so that a
/// test can relaunch in the same process. Every mutable global except an `Event` is one of these.
template <class T>
class Static final : StaticSlot {
public:
    Static() : value_{} {}
    explicit Static(T first) : value_(first), restore_([first](T& value) { value = first; }) {}

    T& operator*() { return value_; }
    T* operator->() { return &value_; }
    operator T&() { return value_; }
    Static& operator=(T value) {
        value_ = std::move(value);
        return *this;
    }

private:
    void Reset() override {
        std::destroy_at(&value_);
        std::construct_at(&value_);
        if (restore_) restore_(value_);
    }

    T value_;
    std::function<void(T&)> restore_;
};

} // namespace engine
