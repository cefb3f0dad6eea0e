#pragma once

#include "engine/core/Event.h"

namespace engine {

/// Something that will finish later. Copies share one outcome.
class Promise {
public:
    /// A pending promise.
    Promise();
    static Promise Resolved();
    /// Resolves once all of them have.
    static Promise All(const std::vector<Promise>& promises);

    /// Only the first of these calls counts.
    void Resolve() const;
    void Reject(std::string error) const;
    bool IsPending() const;
    bool IsResolved() const;

    /// Runs `step` once this resolves, at once if it has. The result resolves after the step, or after the
    /// promise that the step returns. An error raised by the step is logged and rejects the result.
    template <class Step>
    Promise Then(Owner owner, Step step) const {
        if constexpr (std::is_void_v<std::invoke_result_t<Step>>) {
            return Chain(owner, [step]() mutable {
                step();
                return Resolved();
            });
        } else {
            return Chain(owner, std::move(step));
        }
    }
    void Catch(Owner owner, std::function<void(const std::string&)> handler) const;

private:
    struct State;

    Promise Chain(Owner owner, std::function<Promise()> step) const;
    void WhenSettled(std::function<void(const State&)> listener) const;
    void Follow(const State& outcome) const;

    std::shared_ptr<State> state_;
};

} // namespace engine
