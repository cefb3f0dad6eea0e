/*
 * Keeps one static list of subscribers for each signal type, shared by the whole program.
 * Subscribe appends to it, Fire calls its entries in turn, and Unsubscribe finds them by owner and
 * method.
 */
#pragma once

#include "framework/Prelude.h"

namespace quarn {

/// Carries a signal of any type to the methods that subscribed to that type, in the order they did.
class SignalBus {
public:
    template <class Signal, class Target>
    static void Subscribe(Target* target, void (Target::*method)(const Signal&)) {
        // Duplicates are not checked: subscribing twice means two calls for each signal, and one
        // Unsubscribe removes both.
        subscribers<Signal>->push_back({{target, method}, Erase<Signal>(method)});
    }

    template <class Signal, class Target>
    static void Unsubscribe(Target* target, void (Target::*method)(const Signal&)) {
        std::erase_if(*subscribers<Signal>, [&](const Subscriber<Signal>& each) {
            // Entries whose callback has become empty are cleared out here as well.
            return !each.call || (each.call.GetOwner() == target && each.method == Erase<Signal>(method));
        });
    }

    template <class Signal>
    static void Fire(const Signal& signal) {
        // Looping over a copy lets a handler subscribe or unsubscribe without breaking the loop;
        // the change counts from the next Fire.
        for (const Subscriber<Signal>& each : std::vector(*subscribers<Signal>)) each.call(signal);
    }

private:
    template <class Signal>
    using Method = void (Entity::*)(const Signal&);

    template <class Signal>
    struct Subscriber {
        Callback<const Signal&> call;
        /// Only compared, never called.
        Method<Signal> method;
    };

    template <class Signal>
    static Method<Signal> Erase(auto method) {
        // Methods of different classes get one common type, so that they can be stored and
        // compared. Target must derive from Entity for this to compile.
        return static_cast<Method<Signal>>(method);
    }

    template <class Signal>
    static inline Static<std::vector<Subscriber<Signal>>> subscribers;
};

} // namespace quarn
