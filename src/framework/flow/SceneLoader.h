#pragma once

#include "framework/base/Singleton.h"
#include "framework/startup/SceneNames.h"

namespace quarn {

class SagaMapLevelObject;
class SagaMapView;

/// Names a scene. Two are the same scene when their paths are equal.
struct SceneReference {
    std::string scenePath, sceneName;

    static SceneReference Named(const std::string& name) { return {"Scenes/" + name, name}; }
    const std::string& SceneName() const { return sceneName; }
    const std::string& ScenePath() const { return scenePath; }
    bool operator==(const SceneReference& other) const { return scenePath == other.scenePath; }
};

/// The router. It lives in the map's scene, which stays loaded and hidden under each attempt, and carries the
/// map's one-shot requests to the next gameplay scene.
class SceneLoader final : public SingletonMB<SceneLoader> {
public:
    SceneReference sagaMapScene = SceneReference::Named(kSagaMapScene);
    SceneReference gamePlayScene = SceneReference::Named(kGameplayScene);
    SceneReference preloadScene = SceneReference::Named(kPreloadScene);
    SceneReference navBarScene = SceneReference::Named(kNavBarScene);

    /// Everything that is seen of the map.
    Ref<Object> sagaMapParent;
    Ref<SagaMapView> sagaMapView;
    /// Covers the screen as the "_FadeOut" of its material goes from 0 to 1.
    Ref<Image> fadeOut;
    /// Each of these may be absent.
    Ref<Object> tutoPlayHand, playWithRVButton, playIconSmallerNavBar, playWithRVIconSmallerNavBar,
        playSmallerNavBarButton;
    float playButtonBottomModifier = -225;
    bool skipLegacyMenu = false;

    /// Requests that the next gameplay scene clears as it meets them.
    bool shouldSkipLegacyMainMenu = false;
    bool shouldAutoOpenShop = false;
    bool shouldAutoOpenSettings = false;
    bool shouldAutoOpenChallengesTab = false;
    bool shouldAutoOpenLeagueTab = false;
    bool shouldAutoOpenLeagueInfoTab = false;
    bool chestOnGamePlayScene = false;
    bool rvOnGameplayScene = false;

    /// What is chosen on the map: a level index, and perhaps one kind of side level.
    int currentSelectedLevel = 0;
    Ref<SagaMapLevelObject> currentSelectedLevelObject;
    bool selectedBonusLevel = false, selectedBossLevel = false;

    bool skipSagaMapOnStart = false;
    bool gameplayInProgress = false;
    /// From a launch until the first frame of its gameplay scene.
    bool gameplayLoadingInProgress = false;
    Event<> sagaMapShowed, sagaMapHided;

    bool IsInOrEnteringGameplay() const { return gameplayInProgress || gameplayLoadingInProgress; }

    void LoadSelectedLevel();
    /// The chest of the selected level, while the avatar has yet to land there, opens before anything leads
    /// into the level, which would leave it behind; what was asked for waits to be asked again.
    bool OpenChestLeftBehind();
    void PlayWithRVClicked() { LoadSelectedLevel(); }
    void LoadGameScene(int levelIndex, bool skippingLegacyMenu);
    /// Ends the gameplay scene: back to the map, or into the same level again.
    void LevelOver(bool shouldShowSagaMap);
    void FadeToSagaMapOver();
    void ReloadSagaMap(bool shouldBlockSkipOnStart);
    void ReloadGame(std::string_view reason);

    void SelectedBonusLevel();
    void SelectedBossLevel();
    void UnSelectBonusLevel();
    bool IsSagaMapAppearLevelPassed() const { return true; }

private:
    static constexpr float kFadeSeconds = 0.3f;

    void OnCreate() override { application::SetTargetFrameRate(60); }
    void OnFirstFrame() override;
    void OnDestroySpecific() override { SetFade(0); }

    void ConvertOldPlayer();
    void StartAutomatically();
    void StoreLevelMode();
    void ShowPlainPlayIcon();
    void CheckShouldShowSagaMap(const std::string& current, const std::string& next);
    void ShowSagaMap();
    Tween FadeTo(float cover);
    void SetFade(float cover);
};

} // namespace quarn
