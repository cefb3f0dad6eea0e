/*
 * Decides when the menu's native advertisement appears and prepares the other placements. The
 * first attempt comes shortly after the first frame, and AllowNativeAd makes further ones as
 * panels close; both go through ShowNativeAd, which checks all conditions anew.
 */
#include "framework/services/AdPlacements.h"

#include "framework/config/RemoteConfigsLoader.h"
#include "framework/flow/FSMManager.h"
#include "gameplay/levels/LevelManager.h"

namespace quarn {
namespace {

constexpr float kNativeAdDelay = 0.25f;

bool IsInOrdinaryMenu() {
    const auto machine = FSMManager::Instance();
    return machine && machine->CurrentPhase() == GamePhase::MAIN_MENU &&
           LevelManager::instance->levelType != LevelType::MISSION;
}

} // namespace

void NativeAdController::OnFirstFrame() {
    IsEnabled = Remote::NativeAdsConfig->IsEnabled;
    if (IsEnabled) Invoke(kNativeAdDelay, [this] { ShowNativeAd(); });
}

void NativeAdController::ShowNativeAd() {
    // The configuration is read again because AllowNativeAd can arrive here without passing the
    // test in OnFirstFrame.
    if (!Remote::NativeAdsConfig->IsEnabled || !Tarnmoss().AreNativeAdsEnabled() || !CanShow ||
        !IsInOrdinaryMenu())
        return;
    Tarnmoss().HideCrossPromo();
    _mainMenuNativeAd->SetActive(true);
}

void CrossPromoPositionManager::OnFirstFrame() {
    _crossPromoRectTransform->SetAnchoredPosition({_crossPromoRectTransform->AnchoredPosition().x, kHeight});
}

void InactivityScreenController::OnCreate() {
    // An instance that fails to claim the shared reference leaves its screen untouched.
    if (!ClaimAcrossScenes(Instance, *this)) return;
    _root->alpha = 0;
    _root->interactable = _root->blocksRaycasts = false;
}

void InactivityScreenController::OnFirstFrame() {
    IsActive = Remote::MRECInactivityAdsConfig->IsEnabled;
    if (!IsActive) return;
    _time = float(time::Now());
    _showDelay = Remote::MRECInactivityAdsConfig->InactityScreenMrecDuration;
}

void AllowNativeAd(bool allowed) {
    const auto ad = NativeAdController::Instance();
    if (!ad) return;
    // The flag is set first, because ShowNativeAd returns early while it is false.
    ad->CanShow = allowed;
    allowed ? ad->ShowNativeAd() : ad->HideNativeAd();
}

} // namespace quarn
