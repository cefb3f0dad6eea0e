#pragma once

#include "framework/base/Singleton.h"

namespace quarn {

/// Teaches the map with three hints in turn: scroll, select a level, press Play.
class IntroductionManager final : public SingletonMB<IntroductionManager> {
public:
    /// Set while running, starts the tutorial over.
    bool debugIntroduction = false;
    /// The last two may be absent.
    Ref<Object> learnToScroll, learnToSelectLevel, learnToPressPlay;
    /// A player who ignores the first hint for more visits than this is left alone.
    int howManyBeforeAutoSkip = 2;

    static bool IsDone();

    void StartIntroduction();
    void ActivateCheckForMoved() { checkForMoved = true; }
    void UserMoved();
    void UserSelectedALevel();
    void CountUserSeenIntro();

private:
    void OnFirstFrame() override;
    void OnUpdate() override;
    void Begin();

    bool checkForMoved = false;
};

/// A hand that mimes a drag, down and up.
class LearnToScrollAnimation final : public Component {
    static constexpr float kStroke = 300;

    void OnEnable() override;
    void Stroke(float distance);

    Tween currentAnimation;
};

/// A hand that points at the platform in the sweet spot.
class LearnToSelectALevel final : public Component {
public:
    Ref<Camera> sagaMapCamera;
    Vec3 posModifier{0};

private:
    void OnEnable() override;
    void OnUpdate() override;

    Tween pulse_, glide_;
};

} // namespace quarn
