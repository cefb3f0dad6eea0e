/*
 * Runs coroutines a piece at a time, with the frame to resume on top of each run's stack. Start
 * takes a routine to its first wait, and Resume continues those whose wait is due at the given
 * stage. An awaited Wait is stored in the run, which ends the loop in Continue, while an awaited
 * routine is pushed on the stack and run by that same loop. A stopped or ownerless run is merely
 * skipped until Sweep takes it off the list.
 */
#include "engine/core/Routine.h"

#include "engine/core/Static.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <optional>

namespace engine {

/// A started routine, with the routines that it is awaiting stacked on top of it.
struct detail::RoutineRun {
    Owner owner;
    Routine root;
    bool stoppable;
    bool stopped = false;
    std::vector<Routine::Frame> stack;
    std::optional<Wait> wait;
    long waitFrame = 0;

    bool IsAlive() const { return !stopped && owner; }

    void Push(Routine::Frame frame) {
        frame.promise().run = this;
        stack.push_back(frame);
    }

    void Begin() {
        Push(root.frame_);
        Continue();
    }

    void Continue() {
        wait.reset();
        while (!wait && IsAlive()) {
            const Routine::Frame top = stack.back();
            top.resume();
            // A frame that is not done has either set a wait, which ends the loop, or pushed an
            // inner routine, which the next pass resumes.
            if (!top.done()) continue;
            stack.pop_back();
            stopped |= stack.empty();
            // Only the root's error is raised here; an inner routine's is rethrown inside the
            // outer one by Nested::await_resume, where it can be caught.
            if (stack.empty() && top.promise().error) std::rethrow_exception(top.promise().error);
        }
    }

    bool IsDue(Wait::Stage stage) const {
        if (!IsAlive() || !wait || wait->stage != stage) return false;
        // A frame wait set during this frame must not end in it, even if its condition already
        // holds.
        if (stage == Wait::Stage::Frame && waitFrame == time::FrameCount()) return false;
        return !wait->isOver || wait->isOver();
    }

    /// An error ends the routine.
    template <class Work>
    void Attempt(Work work) {
        try {
            work();
        } catch (...) {
            stopped = true;
            ReportException(owner);
        }
    }
};

namespace {

/// Keeps a sum of frame times from falling just short of the round figure that it stands for.
constexpr double kTolerance = 1e-5;

Static<std::vector<std::shared_ptr<detail::RoutineRun>>> runs;

Wait OnClock(double (*clock)(), float seconds) {
    // Half a second asked for at 2.0 ends once the clock reads 2.49999.
    return wait::Until([clock, end = clock() + seconds - kTolerance] { return clock() >= end; });
}

} // namespace

Wait wait::NextFrame() {
    return {};
}
Wait wait::Frames(int count) {
    return Until([end = time::FrameCount() + count] { return time::FrameCount() >= end; });
}
Wait wait::Seconds(float seconds) {
    return OnClock(time::Now, seconds);
}
Wait wait::RealSeconds(float seconds) {
    return OnClock(time::Unscaled, seconds);
}
Wait wait::Until(std::function<bool()> condition) {
    return {.isOver = std::move(condition)};
}
Wait wait::PhysicsStep() {
    return {Wait::Stage::PhysicsStep};
}
Wait wait::EndOfFrame() {
    return {Wait::Stage::EndOfFrame};
}

Routine::~Routine() {
    if (frame_) frame_.destroy();
}

Routine::promise_type::Pause Routine::promise_type::await_transform(const Wait& wait) {
    run->wait = wait;
    run->waitFrame = time::FrameCount();
    return {};
}

Routine::promise_type::Pause Routine::promise_type::await_transform(const Promise& promise) {
    // Tests only that the promise is no longer pending, so a rejected one also lets the routine go
    // on.
    return await_transform(wait::Until([promise] { return !promise.IsPending(); }));
}

bool Routine::promise_type::Nested::await_ready() const {
    run->Push(inner);
    return false;
}

void Routine::promise_type::Nested::await_resume() const {
    if (inner.promise().error) std::rethrow_exception(inner.promise().error);
}

void RoutineHandle::Stop() const {
    if (const auto run = run_.lock()) run->stopped = true;
}

bool RoutineHandle::IsRunning() const {
    const auto run = run_.lock();
    return run && run->IsAlive();
}

RoutineHandle routines::Start(Owner owner, Routine routine, bool stoppable) {
    const std::shared_ptr<detail::RoutineRun> run(
        new detail::RoutineRun{owner, std::move(routine), stoppable});
    runs->push_back(run);
    run->Attempt([&] { run->Begin(); });
    return RoutineHandle(run);
}

void routines::StopAll(Owner owner) {
    for (const auto& run : *runs) run->stopped |= run->stoppable && run->owner == owner;
}

void routines::Resume(Wait::Stage stage) {
    // The count is taken first, so routines started during this pass wait for a later one, and an
    // index stays good when the list grows.
    for (std::size_t i = 0, count = runs->size(); i < count; ++i) {
        detail::RoutineRun& run = *(*runs)[i];
        run.Attempt([&] {
            if (run.IsDue(stage)) run.Continue();
        });
    }
}

void routines::Sweep() {
    // Freeing a routine may fulfil a guarantee that starts another, so the list is put in order first.
    std::vector<std::shared_ptr<detail::RoutineRun>> over;
    // These copies keep the runs alive past the erase; they are let go when the function returns.
    std::ranges::copy_if(*runs, std::back_inserter(over), [](const auto& run) { return !run->IsAlive(); });
    std::erase_if(*runs, [](const auto& run) { return !run->IsAlive(); });
}

int routines::Count() {
    return int(std::ranges::count_if(*runs, [](const auto& run) { return run->IsAlive(); }));
}

} // namespace engine
