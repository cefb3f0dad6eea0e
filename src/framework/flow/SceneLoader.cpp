/*
 * Moves the player between the map and the gameplay scene. A launch stores the level and its mode
 * in preferences, covers the screen, loads gameplay on top and then hides the map. The way back
 * works through the active scene: making the map's scene active triggers CheckShouldShowSagaMap,
 * which brings the map up again. One flag, gameplayLoadingInProgress, blocks a second launch until
 * the new scene's first frame clears it.
 */
#include "framework/flow/SceneLoader.h"

#include "framework/config/RemoteConfigsLoader.h"
#include "framework/prefs/Progress.h"
#include "framework/services/HapticController.h"
#include "framework/services/QuarnAnalyticsManager.h"
#include "gameplay/flow/GameManager.h"
#include "meta/map/SagaMapLevelObject.h"
#include "meta/map/SagaMapSoundManager.h"
#include "meta/map/SagaMapView.h"
#include "rewards/trophyroad/TrophiesRoadManager.h"
#include "ui/screens/navbar/NavBarManager.h"

namespace quarn {
namespace {

/// More levels than anyone has played: a damaged level index must not fill the disk with stars.
constexpr int kMostConvertedLevels = 100'000;

void SetActiveIfPresent(Ref<Object> object, bool active) {
    if (object) object->SetActive(active);
}

// Resets all three modes, so that nothing from the previous launch carries over into the next.
void ClearLevelMode() {
    Keys::EXOTIC_BONUS_LEVELS.Set(0);
    Keys::EXOTIC_BOSS_LEVELS.Set(0);
    if (Keys::MISSION.IsSet()) Keys::MISSION.Delete();
}

} // namespace

void SceneLoader::OnFirstFrame() {
    FadeTo(0);
    // A current level above the highest one marks progress saved without the map's own records.
    if (progress::CurrentLevel() > progress::HighestLevel()) ConvertOldPlayer();
    log::Info("[SceneLoader] Adding NavBar from SceneLoader");
    scenes::Load(navBarScene.sceneName, scenes::Mode::Additive);
    if (playSmallerNavBarButton)
        playSmallerNavBarButton->SetAnchoredPosition(playSmallerNavBarButton->AnchoredPosition() +
                                                     Vec2{0, playButtonBottomModifier});
    scenes::activeChanged.Add(this, &SceneLoader::CheckShouldShowSagaMap);

    skipSagaMapOnStart = !Remote::WyxCasualUIConfig->IsSagaMapMainMenu;
    if (skipSagaMapOnStart && scenes::Find<sdk::TarnmossBehaviour>()) StartAutomatically();
}

// Treats every level below the current one as fully won. At level 12, the highest level and the
// last opened chest become 12, and levels 0 to 11 get three stars each.
void SceneLoader::ConvertOldPlayer() {
    const int level = progress::CurrentLevel();
    Keys::QUARN_CURRENT_MAX_LEVEL.Set(level);
    log::Info("[SceneLoader] Converting Old User to Saga Map level => {}", level);
    Keys::QUARN_CURRENT_MAX_OPENNED_CHEST.Set(level);
    for (int index = 0; index < std::min(level, kMostConvertedLevels); ++index)
        prefs::SetInt(Keys::STARSYSTEM_PREFIX_LEVEL_STARCOUNT.With(index), 3);
}

void SceneLoader::StartAutomatically() {
    // ReloadSagaMap leaves this mark to keep the player on the map. It is a preference because a
    // member would be lost with the reloaded scene.
    if (Keys::SAGAMAP_SKIP_NEXT_AUTOSTART.IsSet()) return Keys::SAGAMAP_SKIP_NEXT_AUTOSTART.Set(0);
    // OnFirstFrame has already begun to uncover the screen. That fade is stopped and the cover
    // closed at once, so that the map does not flash up before the level.
    tween::Kill(fadeOut);
    SetFade(1);
    // A chest of the map that the game closed on is offered before anything else.
    const int highest = progress::HighestLevel();
    if (const auto road = ChestRoadManager::Instance();
        road && sagaMapView && sagaMapView->HasUnpaidChest(highest)) {
        chestOnGamePlayScene = true;
        road->openingChestLevel = highest;
    }
    LoadGameScene(highest, false);
}

// The play hints are reset even when the tap leads nowhere. A tap is dropped during a launch, or
// spent on opening a chest that is still due.
void SceneLoader::LoadSelectedLevel() {
    SetActiveIfPresent(tutoPlayHand, false);
    SetActiveIfPresent(playWithRVButton, false);
    ShowPlainPlayIcon();
    if (gameplayLoadingInProgress || OpenChestLeftBehind()) return;

    // Must come before the launch, since it can move currentSelectedLevel to the highest level.
    StoreLevelMode();
    HapticController::Instance()->DoHapticMedium();
    PlayMapSound(SagaMapSoundEffectType::Play);
    // Levels are counted from zero inside the game and from one in the reports.
    Track("SagaMapPlayClick", {{"SagaMapLevelNumber", currentSelectedLevel + 1},
                               {"SagaMapProgress", progress::CurrentLevel() + 1}});
    LoadGameScene(currentSelectedLevel, skipLegacyMenu);
}

bool SceneLoader::OpenChestLeftBehind() {
    const auto platform = currentSelectedLevelObject;
    // OpenChestIfDue acts as well as answers, so it stands last and runs only when a plain launch
    // of this very platform's level is at hand.
    if (!Remote::WyxChestRoadImprovementsConfig->Enabled || chestOnGamePlayScene || selectedBonusLevel ||
        selectedBossLevel || !platform || platform->levelObjectNumber != currentSelectedLevel ||
        !platform->OpenChestIfDue())
        return false;
    // The launch is called off, so its requests are dropped; otherwise they would surface in some
    // later, unrelated launch.
    shouldAutoOpenShop = shouldAutoOpenSettings = shouldAutoOpenChallengesTab = shouldAutoOpenLeagueTab =
        shouldAutoOpenLeagueInfoTab = rvOnGameplayScene = false;
    return true;
}

void SceneLoader::StoreLevelMode() {
    ClearLevelMode();
    if (selectedBonusLevel) Keys::EXOTIC_BONUS_LEVELS.Set(1);
    if (selectedBossLevel) Keys::EXOTIC_BOSS_LEVELS.Set(1);
    // The choice now lives in the preferences. Clearing it here makes the next launch an ordinary
    // one unless a side level is picked again.
    if (selectedBonusLevel || selectedBossLevel) UnSelectBonusLevel();

    // A visit for something other than play is made to the highest level.
    if (shouldAutoOpenShop || chestOnGamePlayScene || shouldAutoOpenSettings) {
        // Undoes the mode stored just above: with a bonus level selected and the shop requested,
        // the bonus key goes to 1 and back to 0. The challenges and league requests are not among
        // these and keep the selected level.
        ClearLevelMode();
        currentSelectedLevel = progress::HighestLevel();
    }
}

void SceneLoader::LoadGameScene(int levelIndex, bool skippingLegacyMenu) {
    if (std::exchange(gameplayLoadingInProgress, true)) return;
    // Stored before the scene loads, and left alone by LevelOver(false), which is how a replay
    // gets the same level.
    Keys::QUARN_CURRENT_LEVEL.Set(levelIndex);
    shouldSkipLegacyMainMenu = skippingLegacyMenu;
    sagaMapHided.Raise();

    const auto bar = NavBarManager::Instance();
    if (bar) bar->FadeToPlayStart();
    // The screen is covered when there is no bar, or when the bar uses neither its lateral
    // animation nor skips the default transition. Otherwise the fade goes to 0 and covers nothing,
    // but it still runs because its completion starts the load.
    const bool fades = !bar || !(bar->useLateralAnimation || bar->skipDefaultTransition);
    FadeTo(fades ? 1 : 0).OnComplete(this, [this] {
        gameplayInProgress = true;
        scenes::Unload(gamePlayScene.sceneName);
        // The map stays up until there is something else to draw.
        scenes::Load(gamePlayScene.sceneName, scenes::Mode::Additive).Then(this, [this] {
            sagaMapParent->SetActive(false);
        });
    });
}

void SceneLoader::LevelOver(bool shouldShowSagaMap) {
    if (shouldShowSagaMap) {
        const auto bar = NavBarManager::Instance();
        return bar && bar->useLateralAnimation ? bar->FadeToSagaMapStart() : FadeToSagaMapOver();
    }
    // A replay goes without a fade and does not set gameplayLoadingInProgress.
    scenes::Unload(gamePlayScene.sceneName);
    scenes::Load(gamePlayScene.sceneName, scenes::Mode::Additive);
}

void SceneLoader::FadeToSagaMapOver() {
    // The map's scene takes over before gameplay is unloaded, and this change is what makes
    // ShowSagaMap run.
    scenes::SetActive(sagaMapScene.sceneName);
    scenes::Unload(gamePlayScene.sceneName);
    if (const auto bar = NavBarManager::Instance()) bar->FadeToSagaMapEnd();
}

void SceneLoader::CheckShouldShowSagaMap(const std::string&, const std::string& next) {
    log::Info("[SceneLoader] CheckShouldShowSagaMap => {}", next);
    // Replacing the gameplay scene can make another scene active for a moment, which must not
    // bring up the map in the middle of a reload.
    if (const auto game = GameManager::Instance(); game && game->mainSceneReloadInProgress) return;

    if (next == sagaMapScene.sceneName) {
        ShowSagaMap();
    } else if (next == navBarScene.sceneName) {
        log::Info("[SceneLoader] NavBar should never be the Active Scene");
        scenes::SetActive(object.SceneName()); // which comes back here, and shows the map
    }
}

void SceneLoader::ShowSagaMap() {
    sagaMapParent->SetActive(true);
    FadeTo(0);
    if (const auto bar = NavBarManager::Instance()) {
        bar->ShowNavBar();
        bar->SetFocusOn(NavBarButtonType::Map);
    }
    gameplayInProgress = false;
    sagaMapView->UpdateCurrentMax(false);
    // Raised last, when the map is visible and its progress updated.
    sagaMapShowed.Raise();
}

void SceneLoader::ReloadSagaMap(bool shouldBlockSkipOnStart) {
    // Stops listening first, so that the scene change caused by the load does not reach a router
    // that is about to go.
    scenes::activeChanged.Remove(this);
    Keys::SAGAMAP_SKIP_NEXT_AUTOSTART.Set(shouldBlockSkipOnStart);
    scenes::Load(sagaMapScene.sceneName);
}

void SceneLoader::ReloadGame(std::string_view reason) {
    log::Info("[SceneLoader] Reloading Game => {}", reason);
    scenes::activeChanged.Remove(this);
    scenes::Load(preloadScene.sceneName);
}

void SceneLoader::SelectedBonusLevel() {
    // The two kinds of side level exclude each other; the latest choice wins.
    selectedBonusLevel = true;
    selectedBossLevel = false;
}

void SceneLoader::SelectedBossLevel() {
    selectedBossLevel = true;
    selectedBonusLevel = false;
}

// Clears a boss level as well, and takes the video icons off the play button.
void SceneLoader::UnSelectBonusLevel() {
    selectedBonusLevel = selectedBossLevel = false;
    if (const auto bar = NavBarManager::Instance()) bar->HideRVIcon();
    ShowPlainPlayIcon();
}

void SceneLoader::ShowPlainPlayIcon() {
    SetActiveIfPresent(playIconSmallerNavBar, true);
    SetActiveIfPresent(playWithRVIconSmallerNavBar, false);
}

Tween SceneLoader::FadeTo(float cover) {
    // Starts from the present cover, so a fade that interrupts another does not jump. From 0.4 to
    // 1 still takes the full kFadeSeconds.
    const float from = fadeOut->material->GetFloat("_FadeOut");
    return tween::Value(fadeOut, from, cover, kFadeSeconds, [this](float value) { SetFade(value); });
}

void SceneLoader::SetFade(float cover) {
    fadeOut->material->SetFloat("_FadeOut", cover);
    fadeOut->SetEnabled(cover > 0); // a clear layer over the whole screen would still cost its pixels
}

} // namespace quarn
