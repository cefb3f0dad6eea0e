#pragma once

#include "framework/base/Singleton.h"

// The two sides of the remote switch that makes the map the main menu.
namespace quarn {

/// Shows the map's own menu, and answers its buttons.
class SagaMapMainMenuManager final : public BaseSceneManager<SagaMapMainMenuManager> {
public:
    Ref<Button> PlayLevelButton;
    Ref<Object> MainMenuObject;
    Ref<AudioSource> ClickAudioSource;
    Ref<Image> soundIcon;
    Sprite soundOnSprite, soundOffSprite;
    Ref<Image> vibrationIcon;
    Sprite vibrationOnSprite, vibrationOffSprite;

    void SetMapButtonUnfocus();
    void OnToggleSoundsClick();
    void OnToggleVibrationClick();
    void OnShowGameCenterClick();
    void OnShowGDPRClick();

private:
    void OnCreate() override { s_instance = this; }
    void OnEnable() override { ApplySwitches(); }
    void OnFirstFrame() override;
    void ApplySwitches();
};

/// Hides what the gameplay scene would show twice.
class GameMainMenuManager final : public BaseSceneManager<GameMainMenuManager> {
public:
    Ref<Object> SettingsMenuSceneObject, CoinCounterObject;

    void DisableMainMenuUI();

private:
    void OnCreate() override { s_instance = this; }
    void OnFirstFrame() override;
};

} // namespace quarn
