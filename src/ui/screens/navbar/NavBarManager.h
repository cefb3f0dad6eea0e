#pragma once

#include "framework/base/Singleton.h"

namespace quarn {

class BouncingBallSpriteTween;
class MissionNavBarButton;

enum class NavBarButtonType { Shop, Skins, Center, Leaderboard, Settings, Play, Map, Challenges, League };

/// Owns the bar's canvas group and badges, and moves the bar to its place for the platform.
class NavBarCanvasSwitcher final : public Component {
public:
    int bottomModifierAndroid = -50;
    int bottomModifierTransparentNavBar = -80;
    int bottomModifier = -170;
    Ref<CanvasGroup> transparentCanvas_navBarCanvas;
    Ref<Object> transparentCanvas_rectTranform, transparentCanvas_rvIcon, transparentCanvas_RaceOver;
    Ref<Object> transparentCanvas_challengeButtonTransform, transparentCanvas_newChallengeAvailableObject;

    /// Also activates the bar.
    Ref<CanvasGroup> GetCanvasGroup();
    Vec2 GetDefaultDeltaSize() const { return {0, 450}; }
    /// What is added to the bar's authored height on this platform.
    float BottomOffset() const;

    void SetRVIconShown(bool shown) { transparentCanvas_rvIcon->SetActive(shown); }
    void SetRaceOverIconShown(bool shown) { transparentCanvas_RaceOver->SetActive(shown); }

private:
    void OnCreate() override;
};

/// The row of tabs that stays loaded under the map and every attempt, and the cloud that hides the switch
/// between those two.
class NavBarManager final : public SingletonMB<NavBarManager> {
public:
    Ref<NavBarCanvasSwitcher> canvasSwitcher;
    Ref<CanvasGroup> navBarCanvas;
    /// May be absent.
    Ref<MissionNavBarButton> missionNavBarButton;
    Ref<Object> pressPlayIntro;
    Ref<Image> lateralFade;
    Ref<CanvasGroup> loadingVisual;
    Ref<BouncingBallSpriteTween> loadingAnimationTween;

    Ref<Object> cloudTransition;
    /// Up from the moment the cloud sets off until it has left, so that no tap starts a second switch.
    Ref<Object> transitionBlocker;
    bool useLateralAnimation = true;
    bool skipDefaultTransition = false;
    Ease cloudTransitionEase = Ease::InOutSine;
    /// 1 is off to the right, 0 covering and -1 off to the left.
    int currentCloudXPos = 1;

    NavBarButtonType currentlySelected = NavBarButtonType::Leaderboard;
    Event<> onNavBarShowed, onNavBarHided, onNavBarManualRefresh;

    void ShowNavBar();
    void HideNavBar();
    void CheatHideNavBar();

    void SetFocusOn(NavBarButtonType newButtonType, bool force = false);
    void SetAllButtonUnfocus();

    void FadeToPlayStart();
    void FadeToPlayEnd();
    void FadeToSagaMapStart();
    void FadeToSagaMapEnd();

    void ShowRVIcon() { canvasSwitcher->SetRVIconShown(true); }
    void HideRVIcon() { canvasSwitcher->SetRVIconShown(false); }
    void ShowRaceOverIcon() { canvasSwitcher->SetRaceOverIconShown(true); }
    void HideRaceOverIcon() { canvasSwitcher->SetRaceOverIconShown(false); }
    void ShowIntroPlayHand() { pressPlayIntro->SetActive(true); }
    void HideIntroPlayHand() { pressPlayIntro->SetActive(false); }

    /// Asks the tabs' badges to look again.
    void ManualRefresh() { onNavBarManualRefresh.Raise(); }
    bool IsOnSagaMap() const;
    void UpdateCenterButtonVisual() {}

private:
    static constexpr float kFadeSeconds = 0.4f;
    static constexpr float kCloudSeconds = 0.3f, kCloudTravel = 2200;
    /// Gives a new gameplay scene a moment to settle under the cloud.
    static constexpr float kUncoverDelay = 0.2f;

    void OnCreate() override;
    void OnFirstFrame() override;

    Tween FadeBar(float alpha);
    void SwitchOff();
    void SlideCloud(int from, int to, float delay = 0, Action onArrival = {});
};

/// Decides which of the optional tabs exist.
class NavBarButtonsManager final : public Component {
public:
    /// Each of these may be absent.
    Ref<Object> HomeButtonObject, ComingSoonButtonObject, LeagueButtonObject;

private:
    void OnFirstFrame() override;
};

/// Starts its object transparent and inactive.
class NavBarDefaultStateSetter final : public Component {
    void OnCreate() override;
};

} // namespace quarn
