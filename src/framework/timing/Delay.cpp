/*
 * Runs a countdown as a routine that wakes once per interval, compares a clock with the start time
 * and raises the seconds left. `Begin` starts the routine, `Pause` banks the time run so far, and
 * `Resume` is a guarded `Begin`. Timing out, `Skip` and `Cancel` all pass through `Conclude`,
 * whose flag lets only the first of them finish the delay. `OnTimeOut` is the virtual last step,
 * in which `DelayAction` also runs its action.
 */
#include "framework/timing/Delay.h"

namespace quarn {
namespace {

/// A sum of steps may fall this far short of the round figure that it stands for.
constexpr float kTolerance = 1e-4f;
constexpr const char* kPendingName = "Delayer : Pending";

} // namespace

Delay& Delay::SetDelay(float seconds) {
    m_Delay = seconds;
    return *this;
}

Delay& Delay::Frequency(float secondsBetweenTicks) {
    m_Interval = secondsBetweenTicks;
    return *this;
}

Delay& Delay::Timescale(TimeScale clock) {
    // The start time was read from the current clock, and subtracting it from the other clock
    // would give a meaningless span.
    if (m_State == DelayState::Running)
        log::Error("Can't modify Delay's timescale while timer is running.");
    else
        m_ScaleTime = clock;
    return *this;
}

Delay& Delay::SkipIf(std::function<bool()> condition) {
    m_SkipAction = std::move(condition);
    return *this;
}

Delay& Delay::CancelIf(std::function<bool()> condition) {
    m_CancelAction = std::move(condition);
    return *this;
}

Delay& Delay::Begin() {
    if (concluded_ || (m_State != DelayState::WaitToStart && m_State != DelayState::Paused)) {
        log::Error("Delayer can't start (it's either ended or already running)");
        return *this;
    }
    m_State = DelayState::Running;
    m_StartTime = Clock();
    // The routine runs to its first wait inside this call, so listeners must be added before
    // `Begin` to hear the first tick, or the completion of a zero delay.
    m_Timer = StartRoutine(Tick());
    return *this;
}

Delay& Delay::Pause() {
    if (m_State == DelayState::End) return *this;
    // Banked while the state is still Running. With a delay of 5 and 2 seconds run, `Remaining`
    // gives 3 while paused, and one second after resuming 5 - (2 + 1) = 2.
    if (m_State == DelayState::Running) m_ElapsedTime += Clock() - m_StartTime;
    m_State = DelayState::Paused;
    object.name = fmt::format("Delayer Paused At : {}", Remaining());
    m_Timer.Stop();
    return *this;
}

Delay& Delay::Resume() {
    if (m_State == DelayState::Paused) return Begin();
    log::Error("Delayer can't resume, it's not paused)");
    return *this;
}

Delay& Delay::Skip() {
    if (!Conclude()) return *this;
    OnDelaySkipped.Raise();
    OnTimeOut();
    return *this;
}

void Delay::Cancel() {
    if (!Conclude()) return;
    OnDelayCancelled.Raise();
    object.Destroy();
}

void Delay::End() {
    m_State = DelayState::End;
    object.name = "Delayer Ended";
    m_Timer.Stop();
}

void Delay::OnTimeOut() {
    End();
    OnDelayCompleted.Raise();
    object.Destroy();
}

void Delay::OnUpdate() {
    // When both conditions hold in one frame the skip wins, as `Cancel` then finds the delay
    // concluded.
    if (m_SkipAction && m_SkipAction()) Skip();
    if (m_CancelAction && m_CancelAction()) Cancel();
}

// With a delay of 2.5 and an interval of 1, the ticks report about 2.5, 1.5 and 0.5, and the
// time-out comes at about 3 seconds.
Routine Delay::Tick() {
    while (Remaining() > kTolerance) {
        object.name = fmt::format("Delayer Running : {}", Remaining());
        OnDelayRunning.Raise(Remaining());
        // A listener of the first tick has no routine to stop yet.
        if (concluded_ || m_State != DelayState::Running) co_return;
        const Wait interval =
            m_ScaleTime == TimeScale::Scaled ? wait::Seconds(m_Interval) : wait::RealSeconds(m_Interval);
        co_await interval;
    }
    if (Conclude()) OnTimeOut();
}

bool Delay::Conclude() {
    m_Timer.Stop();
    return !std::exchange(concluded_, true);
}

double Delay::Clock() const {
    return m_ScaleTime == TimeScale::Scaled ? time::Fixed() : time::FixedUnscaled();
}

float Delay::Remaining() const {
    return m_Delay - float(m_ElapsedTime + (m_State == DelayState::Running ? Clock() - m_StartTime : 0));
}

DelayAction& DelayAction::SetAction(Action action) {
    m_Action = std::move(action);
    return *this;
}

DelayAction& DelayAction::SetDelay(float seconds) {
    Delay::SetDelay(seconds);
    return *this;
}

void DelayAction::OnTimeOut() {
    OnDelayCompleted.Raise();
    OnActionStart.Raise();
    m_Action();
    OnActionCompleted.Raise();
    object.Destroy();
}

Delay& DelayManager::CreateDelayer(float seconds) {
    return CreateObject(kPendingName).Add<Delay>().SetDelay(seconds);
}

DelayAction& DelayManager::CreateDelayer(Action action, float seconds) {
    return CreateObject(kPendingName).Add<DelayAction>().SetAction(std::move(action)).SetDelay(seconds);
}

} // namespace quarn
