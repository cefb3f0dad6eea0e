#pragma once

#include "framework/base/Singleton.h"

namespace quarn {

/// The hearts of one attempt: each but the last takes a danger hit for the ball.
class LifeSystemManager final : public SingletonMB<LifeSystemManager> {
public:
    /// Raised with the hearts that are left.
    static inline Event<int> OnLifeUsed;

    /// For the kind of level being played.
    bool IsEnabled() const;
    bool HasLife() const { return lives > 1; }
    int GetLives() const { return lives; }
    void UseLife(bool effect);

private:
    void OnCreate() override;
    void SetUp();
    void UseLifeEffect();

    int lives = 3;
    bool enabledForBOSS = false, enabledForNormal = false;
};

/// Shows the hearts, and slows the game down as one breaks.
class LifeSystemView final : public Component {
public:
    Ref<Object> groupUI, heartBreakFX;
    std::vector<Ref<Object>> hearts;
    /// It moves down by the offset to make room.
    Ref<Object> scoreGroup;
    float scoreGroupPositionOffset = 1;
    float HeartAnimationDuration = 1, HeartAnimationDelay = 1;
    Ease easeHeartsUI = Ease::InBack, easeSlowMotion = Ease::OutQuad;

private:
    void OnFirstFrame() override;
    void OnLifeUsed(int lives);
    Routine HeartBreakFX();
    void DoSlowMotion();

    Vec3 heartBreakScale_{1};
    RoutineHandle heartBreak_;
    Tween slowMotion_;
};

/// Counts down to a revive when the phase machine has spent a spare life.
class LifeReviveCountdown final : public Component {
public:
    Ref<Text> countdownText;
    int timeToRevive = 3;

    void Show();
    void Hide();
    void Revive();

private:
    void OnCreate() override;
    void OnUpdate() override;

    float timer = 0;
    bool isReviving = false;
};

} // namespace quarn
