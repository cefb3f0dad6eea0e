/*
 * A promise is a handle to a shared state that settles once, with or without an error. Listeners
 * wait in that state until Follow settles it, and run at once if they come later. All and Chain
 * are built from these two steps: they listen to one promise and pass its outcome on to another.
 */
#include "engine/core/Promise.h"

#include <optional>
#include <utility>

namespace engine {

// Once settled is set the outcome is final; no error then means success.
struct Promise::State {
    bool settled = false;
    std::optional<std::string> error;
    std::vector<std::function<void(const State&)>> listeners;
};

Promise::Promise() : state_(std::make_shared<State>()) {}

Promise Promise::Resolved() {
    Promise promise;
    promise.Resolve();
    return promise;
}

Promise Promise::All(const std::vector<Promise>& promises) {
    if (promises.empty()) return Resolved();
    Promise all;
    // One counter shared by the listeners of all the promises.
    const auto left = std::make_shared<std::size_t>(promises.size());
    for (const Promise& promise : promises) {
        promise.WhenSettled([all, left](const State& outcome) {
            // The first error settles the result without waiting for the rest. It also skips the
            // countdown, so the count cannot reach 0 after a failure.
            if (outcome.error || --*left == 0) all.Follow(outcome);
        });
    }
    return all;
}

void Promise::Resolve() const {
    Follow({});
}
void Promise::Reject(std::string error) const {
    Follow({.error = std::move(error)});
}
bool Promise::IsPending() const {
    return !state_->settled;
}
bool Promise::IsResolved() const {
    return state_->settled && !state_->error;
}

void Promise::Catch(Owner owner, std::function<void(const std::string&)> handler) const {
    WhenSettled([report = Callback<const std::string&>(owner, std::move(handler))](const State& outcome) {
        if (outcome.error) report(*outcome.error);
    });
}

Promise Promise::Chain(Owner owner, std::function<Promise()> step) const {
    Promise next;
    WhenSettled([=](const State& outcome) {
        // When the owner is gone the step is skipped and the next promise stays pending.
        if (!owner) return;
        if (outcome.error) return next.Follow(outcome);
        try {
            // The next promise settles when the one returned by the step does, not when the step
            // returns.
            step().WhenSettled([next](const State& result) { next.Follow(result); });
        } catch (const std::exception& error) {
            ReportException(owner);
            next.Reject(error.what());
        }
    });
    return next;
}

void Promise::WhenSettled(std::function<void(const State&)> listener) const {
    // The temporary shared pointer keeps the state alive until the listener returns.
    if (state_->settled) return listener(*std::shared_ptr(state_));
    state_->listeners.push_back(std::move(listener));
}

void Promise::Follow(const State& outcome) const {
    const auto state = state_; // a listener may destroy this promise
    // The first outcome wins; later calls to Resolve or Reject change nothing.
    if (std::exchange(state->settled, true)) return;
    state->error = outcome.error;
    // Taking the list out lets go of the listeners, and whatever they capture, after the round.
    // One added meanwhile runs immediately, because settled is already set.
    for (const auto& listener : std::exchange(state->listeners, {})) listener(*state);
}

} // namespace engine
