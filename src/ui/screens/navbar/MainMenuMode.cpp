/*
 * Settles, by one remote switch, whether the map or the gameplay scene carries the main menu. Each
 * manager reads the switch on its first frame: the map's shows or hides its menu, and the gameplay
 * scene's hides its settings and coin counter when the map has taken over. The map's button
 * handlers change the player's settings and then refresh icons and sound from them.
 */
#include "ui/screens/navbar/MainMenuMode.h"

#include "framework/config/RemoteConfigsLoader.h"
#include "framework/services/AdPlacements.h"
#include "meta/map/SagaMapSoundManager.h"
#include "ui/screens/PlayerSettings.h"
#include "ui/screens/navbar/NavBarManager.h"

namespace quarn {

void SagaMapMainMenuManager::OnFirstFrame() {
    PlayLevelButton->onClick.Add(this, &SagaMapMainMenuManager::SetMapButtonUnfocus);
    const bool isMainMenu = Remote::WyxCasualUIConfig->IsSagaMapMainMenu;
    MainMenuObject->SetActive(isMainMenu);
    // With the switch off the manager turns off its own object too, not just the menu.
    object.SetActive(isMainMenu);
}

void SagaMapMainMenuManager::SetMapButtonUnfocus() {
    if (const auto bar = NavBarManager::Instance()) bar->SetAllButtonUnfocus();
}

void SagaMapMainMenuManager::OnToggleSoundsClick() {
    // The toggle comes first, because the icons and the map's sound manager below read the stored
    // setting.
    PlayerSettings::ToggleSound();
    ApplySwitches();
    SagaMapSoundManager::Instance()->ReadSoundSwitch();
    ClickAudioSource->Play();
}

void SagaMapMainMenuManager::OnToggleVibrationClick() {
    PlayerSettings::ToggleVibration();
    ApplySwitches();
    ClickAudioSource->Play();
}

void SagaMapMainMenuManager::ApplySwitches() {
    // This also runs each time the menu is enabled, so a sound setting changed through the
    // gameplay scene's own button shows up here.
    PlayerSettings::ApplySound();
    soundIcon->sprite = PlayerSettings::IsSoundOn() ? soundOnSprite : soundOffSprite;
    // The vibration icon may be absent; the sound icon is required.
    if (vibrationIcon)
        vibrationIcon->sprite = PlayerSettings::IsVibrationOn() ? vibrationOnSprite : vibrationOffSprite;
}

void SagaMapMainMenuManager::OnShowGameCenterClick() {
    Tarnmoss().ShowGameServicesLeaderboard();
    ClickAudioSource->Play();
}

void SagaMapMainMenuManager::OnShowGDPRClick() {
    Tarnmoss().ShowPrivacySettings();
    if (const auto ad = NativeAdController::Instance()) ad->HideNativeAd();
    ClickAudioSource->Play();
}

void GameMainMenuManager::OnFirstFrame() {
    if (Remote::WyxCasualUIConfig->IsSagaMapMainMenu) DisableMainMenuUI();
}

void GameMainMenuManager::DisableMainMenuUI() {
    SettingsMenuSceneObject->SetActive(false);
    // Not gone for good: WinCoinView shows the counter again when a level's coins are counted.
    CoinCounterObject->SetActive(false);
}

} // namespace quarn
