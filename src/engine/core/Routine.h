#pragma once

#include "engine/core/Promise.h"

#include <coroutine>
#include <exception>
#include <utility>

namespace engine {

namespace detail {
struct RoutineRun;
}

/// What a routine waits for; see `wait`.
struct Wait {
    enum class Stage { Frame, PhysicsStep, EndOfFrame };

    Stage stage = Stage::Frame;
    /// Asked once a frame; empty means the next chance.
    std::function<bool()> isOver;
};

/// Every wait lasts at least until its stage next comes round.
namespace wait {

Wait NextFrame();
Wait Frames(int count);
Wait Seconds(float seconds);
/// Keeps counting when the time scale is 0.
Wait RealSeconds(float seconds);
Wait Until(std::function<bool()> condition);
Wait PhysicsStep();
/// After this frame is drawn.
Wait EndOfFrame();

} // namespace wait

/// A function that runs over several frames. It may `co_await` a `Wait`, a `Promise` or another routine,
/// and does nothing until it is started or awaited. Take its parameters by value.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    ~Routine();

private:
    friend detail::RoutineRun;
    explicit Routine(Frame frame) : frame_(frame) {}

    Frame frame_;
};

struct Routine::promise_type {
    struct Pause : std::suspend_always {};
    /// Runs an inner routine, and pauses the outer one for as long as that lasts.
    struct Nested {
        Frame inner;
        detail::RoutineRun* run;

        bool await_ready() const;
        void await_suspend(std::coroutine_handle<>) const {}
        void await_resume() const;
    };

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    Pause await_transform(const Wait& wait);
    Pause await_transform(const Promise& promise);
    Nested await_transform(Routine&& inner) { return {inner.frame_, run}; }

    detail::RoutineRun* run = nullptr;
    std::exception_ptr error;
};

/// A started routine. Stopping one that is over does nothing.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineRun> run) : run_(std::move(run)) {}

    void Stop() const;
    bool IsRunning() const;

private:
    std::weak_ptr<detail::RoutineRun> run_;
};

/// The scheduler. Game code goes through `Component::StartRoutine`.
namespace routines {

/// Runs the routine up to its first wait. `StopAll` ends only those started as `stoppable`.
RoutineHandle Start(Owner owner, Routine routine, bool stoppable = true);
void StopAll(Owner owner);
void Resume(Wait::Stage stage);
/// Frees the routines that are over or have lost their owner.
void Sweep();
int Count();

} // namespace routines
} // namespace engine
