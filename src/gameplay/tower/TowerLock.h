#pragma once

#include "framework/Prelude.h"

namespace quarn {

/// The tower reads the finger through any screen. It holds still while a pop-up with one of these is active,
/// in whatever order several of them come and go.
class TowerLock final : public Component {
public:
    static bool IsHeld() { return *holders_ > 0; }

private:
    void OnEnable() override { ++*holders_; }
    void OnDisable() override { --*holders_; }

    static inline Static<int> holders_;
};

/// Fades out its object, a hint about turning the tower, while a pop-up holds the tower still, so that the
/// hint never peeks out from under the pop-up; it comes back when the last one goes.
class HiddenWhileTowerLocked final : public Component {
public:
    Ref<CanvasGroup> group;
    /// Of the whole fade.
    float seconds = 0.2f;

private:
    void OnUpdate() override {
        const float shown = TowerLock::IsHeld() ? 0.f : 1.f;
        group->alpha = MoveTowards(group->alpha, shown, time::UnscaledDelta() / seconds);
    }
};

} // namespace quarn
