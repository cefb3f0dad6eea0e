/*
 * Keeps one controller across scenes until the publisher's services finish starting or three real
 * seconds pass, whichever is first, and then destroys its object. The registration calls reach it
 * through `Instance` and do nothing when there is none. Registering replaces the earlier callbacks
 * rather than adding to them, and unregistering also resets the popup and its blocker.
 */
#include "framework/startup/PlaneModeController.h"

#include "framework/base/Singleton.h"

namespace quarn {

void PlaneModeController::OnCreate() {
    // A second controller stops here, before it subscribes or starts the timer.
    if (!ClaimAcrossScenes(Instance, *this)) return log::Error("Two Plane Mode Controllers Present In Scene");
    Tarnmoss().initFinished.Add(this, [this] { object.Destroy(); });
    PopUpBlocker->SetActive(false);
    StartRoutine([this]() -> Routine {
        co_await wait::RealSeconds(kLongestWait);
        object.Destroy();
    });
}

void PlaneModeController::RegisterToInGameDisconnection(Action onDisconnected, Action onReconnected) {
    if (!Instance || !Instance->config.PlaneModeEnabled) return;
    Instance->onInGameDisconnection = std::move(onDisconnected);
    Instance->onInGameReconnection = std::move(onReconnected);
}

void PlaneModeController::UnregisterFromInGameDisconnection() {
    if (!Instance) return;
    Instance->HideInGamePopup();
    Instance->onInGameDisconnection = Instance->onInGameReconnection = {};
}

void PlaneModeController::HideInGamePopup() {
    Tarnmoss().TrackCustomEvent(
        {.name = "offline_mode_ingame_popup_off",
         .properties = {{"Game_count", std::to_string(Tarnmoss().GamesPlayed())}},
         .type = "custom",
         .providers = {sdk::Provider::Tarnmoss, sdk::Provider::AppAnalytics, sdk::Provider::Attribution}});
    isInGamePopupOpen = false;
    PopUpBlocker->SetActive(false);
}

} // namespace quarn
