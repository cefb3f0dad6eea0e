/*
 * Turns a press on a tab into the action that suits the current scene. InitButton binds the
 * actions by tab type; a press then checks the lock and the current selection, updates look and
 * selection, and runs either the map action or the gameplay one. On the map, several tabs leave a
 * request on the scene loader and launch the level, while in gameplay they mostly open and close
 * views in place. The selection itself lives in NavBarManager and is shared by all tabs.
 */
#include "ui/screens/navbar/NavBarTabs.h"

#include "framework/flow/Arrival.h"
#include "framework/services/HapticController.h"
#include "framework/services/QuarnAnalyticsManager.h"
#include "gameplay/flow/GameManager.h"
#include "meta/map/SagaMapButtons.h"
#include "meta/missions/MissionsTab.h"
#include "rewards/leagues/LeagueViews.h"
#include "rewards/shop/CasualUIManager.h"
#include "ui/screens/MainMenuView.h"
#include "ui/screens/UI.h"

namespace quarn {
namespace {

using Tab = NavBarLegacyGenericButton;

// Without an analytics manager the press is dropped silently.
void Report(std::string press) {
    if (QuarnAnalyticsManager::Instance()) Track("NavBar", {{"NavBarButtonType", std::move(press)}});
}

/// Launches the selected level, whose scene then meets the request.
void LaunchFor(bool SceneLoader::*request) {
    SceneLoader& router = *SceneLoader::Instance();
    // Set ahead of the load, so that the request is already in place when the scene looks for it.
    router.*request = true;
    router.LoadSelectedLevel();
}

void CloseMissionsTab(bool keepFocus) {
    if (const auto missions = MissionsTab::OfScene()) missions->CloseMissionTab(keepFocus);
}

/// Closing it takes the focus from every tab, so the one that was pressed gets it back.
void LeaveLeagueTabFor(NavBarButtonType pressed) {
    const auto league = LeagueTab::OfScene();
    // With the league tab closed the focus was never taken, so nothing needs to be given back.
    if (!league || !league->leagueTabOpen) return;
    league->CloseLeagueTab(false);
    NavBarManager::Instance()->SetFocusOn(pressed, true);
}

} // namespace

void Tab::InitButton() {
    using Method = void (Tab::*)();
    // The order is direct, on the map, in gameplay. A null method becomes an empty Action.
    const auto bind = [this](Method direct, Method onMap, Method inGameplay) {
        const auto action = [this](Method method) { return method ? Action{this, method} : Action{}; };
        directAction = action(direct);
        sagaMapOpenedAction = action(onMap);
        sagaMapClosedAction = action(inGameplay);
    };
    using enum NavBarButtonType;
    switch (buttonType) {
    case Skins: return bind(&Tab::SkinsButton, &Tab::SkinsSagaMapOpened, &Tab::SkinsSagaMapClosed);
    case Center: return bind(&Tab::CenterButton, &Tab::CenterSagaMapOpened, &Tab::CenterSagaMapClosed);
    case Leaderboard: return bind(&Tab::LeaderboardButton, &Tab::LeaderboardButton, &Tab::LeaderboardButton);
    case Settings: return bind(&Tab::SettingsButton, &Tab::SettingsSagaMapOpened, &Tab::SettingsButton);
    case Play: return bind(&Tab::PlayButton, &Tab::PlaySagaMapOpened, &Tab::PlaySagaMapClosed);
    // Pressing Map while on the map has nothing to do, so only the gameplay action is bound.
    case Map: return bind(nullptr, nullptr, &Tab::MapSagaMapClosed);
    case Challenges:
        return bind(&Tab::ChallengesButton, &Tab::ChallengesSagaMapOpened, &Tab::ChallengesSagaMapClosed);
    case League: return bind(&Tab::LeagueButton, &Tab::LeagueSagaMapOpened, &Tab::LeagueButton);
    // Keeps the three actions as they were.
    case Shop: return;
    }
}

void Tab::ButtonPressed() {
    // Tested before anything else, so a locked tab never becomes the selected one.
    if (lockedIcon) return Refuse();
    NavBarManager& bar = *NavBarManager::Instance();
    if (bar.currentlySelected == buttonType) return;
    if (ChangeNavBarButtonVisualOnSelect) SetSelectedVisual();
    // Must follow SetSelectedVisual, which resets the selection to Play, and precede the action,
    // which may move the focus itself, as LeaveLeagueTabFor does.
    bar.currentlySelected = buttonType;
    CheckForSagaMap();
}

void Tab::Refuse() {
    // Finishes a shake that is still running, so that quick presses do not start the next one from
    // a tilted icon.
    refusal_.Complete();
    refusal_ = tween::ShakeRotation(lockedIcon, {0, 0, kRefusalDegrees}, kRefusalSeconds);
    audio::Play(object, "denied");
    HapticController::Instance()->DoHapticLight();
}

// Either action may be empty and is called all the same. The scene is looked up at each press,
// since the bar outlives the scenes.
void Tab::CheckForSagaMap() {
    (NavBarManager::Instance()->IsOnSagaMap() ? sagaMapOpenedAction : sagaMapClosedAction)();
}

void Tab::SetSelectedVisual() {
    NavBarManager::Instance()->SetAllButtonUnfocus();
    // Has to come after the reset, which gives this tab the normal look along with the others.
    Wear(kSelected);
}

void Tab::Wear(const Look& look) {
    // Earlier tweens jump to their end first. When a tab is selected, the reset has just started
    // one towards 150 by 320, so the tab snaps to that size and then moves to 190 by 150.
    sizeTween.Complete();
    fadeTween.Complete();
    sizeTween = tween::SizeDelta(object, look.size, kResizeSeconds);
    fadeTween = tween::Tint(object.Get<Image>(), look.color, look.colorSeconds);
}

void Tab::SkinsButton() {
    LeaveLeagueTabFor(buttonType);
    CloseMissionsTab(true);
    if (const auto menu = MainMenuView::Instance()) menu->OnSkinButtonClicked();
    Report("SkinsButton");
}

void Tab::SkinsSagaMapOpened() {
    // The tab's own object must carry the SagaMapShopButton; the Center and Map tabs likewise need
    // a SagaMapButton.
    object.Get<SagaMapShopButton>()->OpenShopMenu();
    Report("SkinsSagaMapOpened");
}

void Tab::SkinsSagaMapClosed() {
    // Bound to SkinsButton, so one press in gameplay sends two reports, SkinsButton and then
    // SkinsSagaMapClosed.
    directAction();
    Report("SkinsSagaMapClosed");
}

void Tab::CenterButton() {
    if (const auto game = GameManager::Instance()) game->OnPlayClicked();
    Report("CenterButton");
}

void Tab::CenterSagaMapOpened() {
    if (const auto router = SceneLoader::Instance()) router->LoadSelectedLevel();
    Report("CenterSagaMapOpened");
}

void Tab::CenterSagaMapClosed() {
    object.Get<SagaMapButton>()->GoToSagaMap();
    Report("CenterSagaMapClosed");
}

void Tab::LeaderboardButton() {
    log::Info("[NavBarLegacyGenericButton] Leaderboard not available");
}

void Tab::SettingsButton() {
    if (const auto menu = UI::Instance()) menu->SettingsClicked();
    Report("SettingsButton");
}

void Tab::SettingsSagaMapOpened() {
    LaunchFor(&SceneLoader::shouldAutoOpenSettings);
}

void Tab::PlayButton() {
    LeaveLeagueTabFor(buttonType);
    if (const auto shop = CasualUIManager::Instance()) shop->CloseSkinShop();
    // Unlike the Skins and League tabs, this one does not ask the missions tab to keep the focus.
    CloseMissionsTab(false);
    Report("PlayButton");
}

void Tab::PlaySagaMapOpened() {
    Report("PlaySagaMapOpened");
    NavBarManager::Instance()->HideIntroPlayHand();
    SceneLoader::Instance()->LoadSelectedLevel();
}

void Tab::PlaySagaMapClosed() {
    Report("PlaySagaMapClosed");
    // Bound to PlayButton, which sends its own report after the one above.
    directAction();
}

void Tab::MapSagaMapClosed() {
    Report("MapSagaMapClosed");
    object.Get<SagaMapButton>()->GoToSagaMap();
}

void Tab::ChallengesButton() {
    LeaveLeagueTabFor(buttonType);
    // The league tab and the skin shop are closed before the missions open, so that the views do
    // not overlap. LeagueButton follows the same order.
    if (const auto shop = CasualUIManager::Instance()) shop->CloseSkinShopDiscret();
    if (const auto missions = MissionsTab::OfScene()) missions->OpenMissionTab();
}

void Tab::ChallengesSagaMapOpened() {
    LaunchFor(&SceneLoader::shouldAutoOpenChallengesTab);
    Report("ChallengesSagaMapOpened");
}

void Tab::ChallengesSagaMapClosed() {
    directAction();
    Report("ChallengesSagaMapClosed");
}

void Tab::LeagueButton() {
    if (const auto shop = CasualUIManager::Instance()) shop->CloseSkinShopDiscret();
    CloseMissionsTab(true);
    if (const auto league = LeagueTab::OfScene()) league->OpenLeagueTab();
}

void Tab::LeagueSagaMapOpened() {
    LaunchFor(&SceneLoader::shouldAutoOpenLeagueTab);
}

// Works apart from the tabs: it neither reads nor changes the selection, and goes by the scene
// loader alone.
void NavBarCenterButton::ButtonPressed() {
    SceneLoader& router = *SceneLoader::Instance();
    if (router.IsInOrEnteringGameplay()) return object.Get<SagaMapButton>()->GoToSagaMap();
    router.LoadSelectedLevel();
}

} // namespace quarn
