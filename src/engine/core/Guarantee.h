#pragma once

#include <functional>
#include <memory>

namespace engine {

/// Work that happens exactly once, however the wait for it ends: at `Fulfil`, or else when the last copy
/// is dropped. Capture one in the tween or routine that a reward waits for, and the reward is also paid
/// when that is killed, its scene unloads or the game closes. The work must not need the scene.
class Guarantee {
public:
    Guarantee() = default;
    explicit Guarantee(std::function<void()> work);

    void Fulfil() const;
    bool IsPending() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace engine
