/*
 * Keeps the work in a state that all copies share, and runs it at the first fulfilment or when the
 * last copy lets go.
 */
#include "engine/core/Guarantee.h"

#include "engine/core/Ref.h"

#include <utility>

namespace engine {

struct Guarantee::State {
    std::function<void()> work;

    ~State() { Fulfil(); }
    void Fulfil() {
        // Emptied before the call, so work that fulfils its own guarantee again finds nothing left
        // to run.
        if (work) Guarded({}, std::exchange(work, nullptr));
    }
};

Guarantee::Guarantee(std::function<void()> work) : state_(std::make_shared<State>()) {
    state_->work = std::move(work);
}

void Guarantee::Fulfil() const {
    // The local copy keeps the state alive if the work destroys this guarantee.
    if (const auto state = state_) state->Fulfil();
}

bool Guarantee::IsPending() const {
    return state_ && state_->work;
}

} // namespace engine
