/*
 * Keeps the map's currency text and the shop's new-skin dot up to date by reading them afresh on
 * each event, and opens the shop by way of a level load.
 */
#include "meta/map/SagaMapButtons.h"

#include "framework/flow/SceneLoader.h"
#include "framework/prefs/PreferencesKeys.h"
#include "framework/services/CurrencyManager.h"
#include "ui/screens/navbar/NavBarManager.h"

namespace quarn {

void SagaMapCurrency::OnFirstFrame() {
    Refresh();
    SceneLoader::Instance()->sagaMapShowed.Add(this, &SagaMapCurrency::Refresh);
    // The event's number is ignored, and the total is read again.
    CurrencyManager::CurrencyChanged.Add(this, [this](int) { Refresh(); });
}

void SagaMapCurrency::Refresh() {
    currencyText->text = std::to_string(CurrencyManager::GetCurrency());
}

void SagaMapShopButton::OnFirstFrame() {
    RefreshDot();
    const Action refresh{this, &SagaMapShopButton::RefreshDot};
    if (!isOnNavBar) return SceneLoader::Instance()->sagaMapShowed.Add(refresh);
    NavBarManager::Instance()->onNavBarShowed.Add(refresh);
    NavBarManager::Instance()->onNavBarManualRefresh.Add(refresh);
}

void SagaMapShopButton::RefreshDot() {
    // Without doNotification the dot stays as the scene has it.
    if (doNotification) newSkinNotification->SetActive(Keys::QUARN_SKIN_NEW_UNLOCKED.IsSet());
}

void SagaMapShopButton::OpenShopMenu() {
    // Set before the load starts, so that the request is already in place.
    SceneLoader::Instance()->shouldAutoOpenShop = true;
    SceneLoader::Instance()->LoadSelectedLevel();
}

} // namespace quarn
