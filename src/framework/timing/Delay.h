#pragma once

#include "framework/Prelude.h"

namespace quarn {

enum class DelayState { Undefined, WaitToStart, Running, Paused, End };
enum class TimeScale { Scaled, Unscaled };

/// A countdown on an object of its own, which it destroys when it is done. It starts at `Begin`, and notices
/// that its time is up only at a tick.
class Delay : public Component {
public:
    /// Raised at each tick with the seconds left.
    Event<float> OnDelayRunning;
    Event<> OnDelayCompleted, OnDelaySkipped, OnDelayCancelled;

    Delay& SetDelay(float seconds);
    Delay& Frequency(float secondsBetweenTicks);
    Delay& Timescale(TimeScale clock);
    /// The conditions are tested every frame, also before `Begin`.
    Delay& SkipIf(std::function<bool()> condition);
    Delay& CancelIf(std::function<bool()> condition);

    Delay& Begin();
    Delay& Pause();
    Delay& Resume();
    /// Times out now.
    Delay& Skip();
    void Cancel();
    /// Stops without any event, and keeps the object.
    void End();

    DelayState State() const { return m_State; }

protected:
    virtual void OnTimeOut();

    float m_Delay = 0;

private:
    void OnUpdate() override;
    Routine Tick();
    /// Stops the ticks for good. False when the delay has already timed out or been cancelled.
    bool Conclude();
    double Clock() const;
    float Remaining() const;

    std::function<bool()> m_SkipAction, m_CancelAction;
    double m_StartTime = 0;
    /// Of the runs before the last pause.
    double m_ElapsedTime = 0;
    float m_Interval = 1;
    RoutineHandle m_Timer;
    TimeScale m_ScaleTime = TimeScale::Unscaled;
    DelayState m_State = DelayState::WaitToStart;
    bool concluded_ = false;
};

/// A delay that runs an action, at most once.
class DelayAction final : public Delay {
public:
    Event<> OnActionStart, OnActionCompleted;

    DelayAction& SetAction(Action action);
    DelayAction& SetDelay(float seconds);

private:
    void OnTimeOut() override;

    Action m_Action;
};

/// Makes delays in the active scene, not yet begun.
namespace DelayManager {
Delay& CreateDelayer(float seconds);
DelayAction& CreateDelayer(Action action, float seconds);
} // namespace DelayManager

namespace ExtendedAction {
inline DelayAction& Delay(Action action, float seconds) {
    return DelayManager::CreateDelayer(std::move(action), seconds);
}
} // namespace ExtendedAction

} // namespace quarn
