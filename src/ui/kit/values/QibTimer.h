#pragma once

#include "framework/Prelude.h"

namespace quarn {

/// Calls an action after every `duration` scaled seconds, `loops` times or `kForever`.
class QibTimer final : public Component {
public:
    void StartTimerTween(float duration, int loops, Action onComplete, bool callImmediately) {
        StartRoutine(StartTimer(duration, loops, std::move(onComplete), callImmediately));
    }
    void ClearTimerTweens() { StopAllRoutines(); }

    /// The same timer, to run on a component of one's own.
    static Routine StartTimer(float duration, int loops, Action onComplete, bool callImmediately) {
        if (callImmediately) onComplete();
        while (loops == kForever || loops > 0) {
            co_await wait::Seconds(duration);
            onComplete();
            if (loops > 0) --loops;
        }
    }
};

} // namespace quarn
