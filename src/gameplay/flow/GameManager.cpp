/*
 * Turns phase changes, button presses and results into the steps of one attempt. Phases arrive
 * through OnGamePhaseChanged, which keeps the finished flag and raises the events for others. Play
 * runs from OnPlayClicked to StartPlay. Every way out ends in ReloadScene, and exit_ moves only
 * forward, from None through Restarting to HandedOver, so late or repeated requests fall away.
 */
#include "gameplay/flow/GameManager.h"

#include "framework/config/RemoteConfigsLoader.h"
#include "framework/flow/FSMManager.h"
#include "framework/flow/SceneLoader.h"
#include "framework/prefs/PreferencesKeys.h"
#include "framework/services/CurrencyManager.h"
#include "framework/services/QuarnAdsManager.h"
#include "framework/startup/PlaneModeController.h"
#include "gameplay/ball/mc.h"
#include "gameplay/boosters/BoosterEffects.h"
#include "gameplay/levels/LevelManager.h"
#include "gameplay/tower/Base.h"
#include "meta/missions/MissionsManager.h"
#include "rewards/chestroom/ChestRoomAdapter.h"
#include "rewards/chestroom/Keys.h"
#include "rewards/shop/CasualUIManager.h"
#include "rewards/trophyroad/TrophiesRoadManager.h"
#include "ui/screens/ReviveView.h"
#include "ui/screens/navbar/NavBarManager.h"

namespace quarn {
namespace {

// Does nothing unless the mode's flag is set, so LevelWon can call it for both modes after any
// win.
void BookExoticWin(PrefKey mode, PrefKey didFirst, PrefKey was, PrefKey tries) {
    if (!mode.IsSet()) return;
    didFirst.Set(1);
    was.Set(1);
    mode.Set(0);
    tries.Set(0);
}

void RemoveKeyLeftInTower() {
    if (!ChestRoomAdapter::IsInAB()) return;
    const auto key = scenes::Find<ChestRoomKey>();
    if (!key) return log::Info("[GameManager] No key found => the tower holds none");
    key->object.Destroy();
    ChestRoomABManager::instance->ribbon->SetActive(false);
}

void IntroduceShop() {
    const bool isDue = Base::currentLevel == Remote::GeneralConfig->ShopIntroductionLevel &&
                       !CasualUIManager::WasSkinShopVisited();
    // Not over a mission, nor under a chest of the map: both are played at whichever level is current.
    if (!isDue || Keys::MISSION.Exists() || GameManager::Instance()->isStarLevelChest) return;
    CasualUIManager::Instance()->OpenSkinShop(ETrackingEventActionFrom::MAINVIEW);
    if (const auto bar = NavBarManager::Instance()) bar->SetFocusOn(NavBarButtonType::Skins, true);
}

void TrackGameStarted() {
    const LevelManager& level = *LevelManager::instance;
    sdk::Properties context{
        {"LevelType", ToString(level.levelType)},
        {"coin_balance", CurrencyManager::GetCurrency()},
        {"SkinName", prefs::GetString(Keys::QUARN_SKIN_CURRENT, "ball")},
        {"automatic_equip", prefs::GetString(Keys::QUARN_SKIN_AUTO_EQUIPED, "True")},
    };
    // The stored number counts from 0, so the first exotic level is reported as 1.
    if (IsExotic(level.levelType)) context["ExoticLevelNumber"] = level.exoticLevelNumber + 1;
    Tarnmoss().OnGameStarted(std::to_string(Base::LevelNumber()), context);
}

} // namespace

void GameManager::OnFirstFrame() {
    // Subscribed before the phase is changed, so that this manager hears of MAIN_MENU as well.
    FSMManager::onGamePhaseChanged.Add(this, &GameManager::OnGamePhaseChanged);
    FSMManager::Instance()->ChangePhase(GamePhase::MAIN_MENU);
    ReviveView::Instance()->OnRestart.Add(this, &GameManager::RestartGame);
    ReviveView::Instance()->OnReviveAdError.Add(this, &GameManager::RestartGame);
    TrophiesRoadManager::Instance()->onPresentationFinished.Add(this, &GameManager::RestartGame);
    PlaneModeController::RegisterToInGameDisconnection({this, [] { time::SetScale(0); }},
                                                       {this, [] { time::SetScale(1); }});
}

void GameManager::OnDestroySpecific() {
    PlaneModeController::UnregisterFromInGameDisconnection();
}

void GameManager::OnGamePhaseChanged(GamePhase, GamePhase newPhase) {
    // Stored before the relay is raised, so listeners that read currentPhase find the new one.
    currentPhase = newPhase;
    onGamePhaseChangedRelay.Raise();
    if (newPhase == GamePhase::MAIN_MENU) {
        // Put off through Invoke because the first MAIN_MENU comes from inside OnFirstFrame, when
        // other objects may not have had their own first frame.
        Invoke(0, IntroduceShop);
    } else if (newPhase == GamePhase::GAME) {
        finished = false;
        onLevelStart.Raise();
    } else if (newPhase == GamePhase::SUCCESS || newPhase == GamePhase::FAILURE) {
        finished = true;
        if (const auto fever = MegaFeverBoostManager::Instance()) fever->Hide();
    }
}

void GameManager::OnPlayClicked() {
    PlaneModeController::TryStartGame({this, &GameManager::StartPlay});
}

void GameManager::StartPlay() {
    if (const auto bar = NavBarManager::Instance()) bar->HideNavBar();
    // Sets the flag and tests its old value in one step, so a second call neither changes the
    // phase nor tracks another start.
    if (std::exchange(playClicked, true)) return;
    // A failure before play still counts as a start, but the attempt stays lost.
    if (!finished) FSMManager::Instance()->ChangePhase(GamePhase::GAME);
    TrackGameStarted();
    mc::Instance()->isGameStarted = true;
    Tarnmoss().HideCrossPromo();
}

void GameManager::RestartGame() {
    // exit_ is still None while the chest room is visited, so several requests can pass here.
    // ManualRestartGame checks again and lets one through.
    if (exit_ == Exit::None) ThroughChestRoom({this, &GameManager::ManualRestartGame});
}

void GameManager::ManualRestartGame() {
    if (exit_ != Exit::None) return;
    // Set before OnRestart is raised, so a listener that asks for a restart in turn is ignored.
    exit_ = Exit::Restarting;
    OnRestart.Raise();
    mc::Instance()->ResetManager();

    // After a win, or in a scene opened for a chest, the reload follows at once. Otherwise an
    // available interstitial comes first and ReloadScene is its callback.
    if (mc::Instance()->winCheck || isStarLevelChest) {
        isStarLevelChest = isFromWorldLeaderboard = false;
        ReloadScene();
    } else if (Tarnmoss().IsInterstitialAvailable()) {
        QuarnAdsManager::Instance()->ShowInterstitial({this, &GameManager::ReloadScene}, "FSOnFail");
    } else {
        ReloadScene();
    }
}

void GameManager::ReloadScene() {
    // Can be reached straight from None too, and a later ManualRestartGame then does nothing.
    if (std::exchange(exit_, Exit::HandedOver) == Exit::HandedOver) return;
    Tarnmoss().HideBanner();
    FSMManager::Instance()->ChangePhase(GamePhase::END);
    // Removed only after the change to END, so that phase is still relayed but those of the next
    // scene are not handled here.
    FSMManager::onGamePhaseChanged.Remove(this);
    if (!currentLevelWon) mainSceneReloadInProgress = true;
    // currentLevelWon must be right by now: it picks the route, and LevelWon does not set it.
    SceneLoader::Instance()->LevelOver(currentLevelWon);
}

void GameManager::LevelWon() {
    // The exotic modes are booked before onLevelWon and the mission after it, so listeners find
    // the exotic flags already cleared but the mission key still there.
    BookExoticWin(Keys::EXOTIC_BOSS_LEVELS, Keys::EXOTIC_BOSS_DID_FIRST, Keys::EXOTIC_BOSS_WAS,
                  Keys::EXOTIC_BOSS_TRY);
    BookExoticWin(Keys::EXOTIC_BONUS_LEVELS, Keys::EXOTIC_BONUS_DID_FIRST, Keys::EXOTIC_BONUS_WAS,
                  Keys::EXOTIC_BONUS_TRY);
    onLevelWon.Raise();
    if (Keys::MISSION.IsSet()) {
        Keys::MISSION_DID_FIRST.Set(1);
        Keys::MISSION_WAS.Set(1);
        if (const auto missions = MissionsManager::Instance(); missions && missions->featureActivated)
            missions->SetCurrentMissionCompleted();
        // Deleted rather than set to 0, because IntroduceShop asks whether the key exists.
        Keys::MISSION.Delete();
    }
    RemoveKeyLeftInTower();
}

void GameManager::LevelFailed() {
    onLevelFail.Raise();
    // A failure can come before play was pressed. Going through the usual start keeps a tracked
    // start for that attempt.
    if (!playClicked) OnPlayClicked();
    RemoveKeyLeftInTower();
}

} // namespace quarn
