/*
 * Passes interstitial requests to Tarnmoss, using the current settings to choose between skipping,
 * an ordinary request and a forced one. A skipped advertisement runs the completion at once.
 */
#include "framework/services/QuarnAdsManager.h"

#include "gameplay/tower/Base.h"

namespace quarn {

void QuarnAdsManager::OnCreate() {
    if (Persist()) isAdsAvailable = true;
}

void QuarnAdsManager::OnFirstFrame() {
    if (!m_CurrentAdData) m_CurrentAdData = m_BaseAdData;
    if (isAdsAvailable) Tarnmoss().HideBanner();
}

void QuarnAdsManager::ShowInterstitial(Action onComplete, std::string_view adTag) {
    const AdData settings = m_CurrentAdData.value_or(m_BaseAdData);
    // With a maximum of 3, levels 0 to 2 skip the advertisement and level 3 is the first that may
    // show it.
    if (Base::currentLevel < settings.m_OnBoardingMaxLevel || !isAdsAvailable) return onComplete();
    if (settings.m_ForceAd) return ShowForcedInterstitial(std::move(onComplete), adTag);
    Tarnmoss().ShowInterstitial(std::move(onComplete), false, adTag);
}

void QuarnAdsManager::ShowForcedInterstitial(Action onComplete, std::string_view adTag) {
    log::Error("--- Forced Interstitial");
    Tarnmoss().ShowInterstitial(std::move(onComplete), true, adTag);
}

} // namespace quarn
