/*
 * Finishes a launch from inside the gameplay scene. LegacyUIModifier reports the arrival, which
 * unlocks the router for the next launch, and clears away the old menu. LegacyUIOpener then acts
 * on the requests that the map left on the router, clearing each as it reads it, so that replaying
 * the level does not repeat them. Both do without the router's part when there is no SceneLoader.
 */
#include "framework/flow/Arrival.h"

#include "framework/prefs/PreferencesKeys.h"
#include "framework/services/QuarnAdsManager.h"
#include "framework/services/QuarnAnalyticsManager.h"
#include "gameplay/flow/GameManager.h"
#include "meta/missions/MissionsTab.h"
#include "rewards/leagues/LeagueViews.h"
#include "rewards/trophyroad/TrophiesRoadManager.h"
#include "ui/screens/MainMenuView.h"
#include "ui/screens/UI.h"
#include "ui/screens/navbar/NavBarManager.h"

namespace quarn {

void LegacyUIModifier::OnFirstFrame() {
    if (NavBarManager::Instance()) MakeWayForNavBar();
    scenes::SetActive(object.SceneName());
    // While this is set, the router ignores changes of the active scene. From here on, a switch to
    // the map shows the map again.
    GameManager::Instance()->mainSceneReloadInProgress = false;

    const auto router = SceneLoader::Instance();
    if (!router) return;
    // LoadGameScene refuses every launch until this is cleared.
    router->gameplayLoadingInProgress = false;
    if (std::exchange(router->shouldSkipLegacyMainMenu, false)) HideLegacyMainMenu();
}

void LegacyUIModifier::MakeWayForNavBar() {
    NavBarManager& bar = *NavBarManager::Instance();
    HideLegacyMainMenu();
    bar.FadeToPlayEnd();
    bar.ShowNavBar();
    const SceneLoader& router = *SceneLoader::Instance();
    // Only looks at the requests. LegacyUIOpener needs them still set to open the shop, the
    // settings, the challenges or the league.
    const bool opensAnotherTab = router.shouldAutoOpenShop || router.shouldAutoOpenSettings ||
                                 router.shouldAutoOpenChallengesTab || router.shouldAutoOpenLeagueTab ||
                                 router.shouldAutoOpenLeagueInfoTab;
    if (!opensAnotherTab) bar.SetFocusOn(NavBarButtonType::Play, true);
}

void LegacyUIModifier::HideLegacyMainMenu() {
    // Without the list, the object that carries this component is switched off whole.
    if (!deactivateEverythingInList) return object.SetActive(false);
    for (const Ref<Object> each : deactivateList) each->SetActive(false);
}

void LegacyUIOpener::OnFirstFrame() {
    const auto router = SceneLoader::Instance();
    if (!router) return;
    // The video waits half a second after arrival, while the other requests are met at once.
    if (std::exchange(router->rvOnGameplayScene, false))
        tween::DelayedCall(this, 0.5f, [this] { ShowVideoOrLeave(); });
    if (std::exchange(router->chestOnGamePlayScene, false)) {
        GameManager::Instance()->isStarLevelChest = true;
        TrophiesRoadManager::Instance()->DoChestOpening();
        if (const auto bar = NavBarManager::Instance()) bar->HideNavBar();
        Tarnmoss().HideCrossPromo();
    }
    if (std::exchange(router->shouldAutoOpenShop, false)) MainMenuView::Instance()->OnSkinButtonClicked();
    if (std::exchange(router->shouldAutoOpenSettings, false)) UI::Instance()->SettingsClicked();
    if (std::exchange(router->shouldAutoOpenChallengesTab, false))
        if (const auto missions = MissionsTab::OfScene()) missions->OpenMissionTab();
    if (std::exchange(router->shouldAutoOpenLeagueTab, false))
        if (const auto league = LeagueTab::OfScene()) league->OpenLeagueTab();
}

void LegacyUIOpener::ShowVideoOrLeave() {
    // A watched video leaves the player in the level. Anything else, including no video being
    // ready, sends them back to the map.
    const Callback<bool> onResult{this, [](bool watched) {
                                      watched ? log::Info("[LegacyUIOpener] Rewarding RV")
                                              : SceneLoader::Instance()->LevelOver(true);
                                  }};
    const auto ads = QuarnAdsManager::Instance();
    if (!ads->IsVideoReady()) return onResult(false);
    ads->ShowVideo(onResult, prefs::GetString(Keys::SAGAMAP_RV_PLAY_TRACKING_NAME, "PlayRVLevel"));
}

void SagaMapButton::GoToSagaMap() {
    Track("SagaMapButtonVisit");
    SceneLoader::Instance()->LevelOver(true);
}

} // namespace quarn
