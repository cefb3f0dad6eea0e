#pragma once

#include "framework/prefs/PreferencesKeys.h"

namespace quarn {

class MaterialTint;

/// The capture options, for store pictures and videos of the gameplay scene: they hide or show parts of it,
/// cycle its colours, move and turn the camera, change the game's speed and make the ball immortal. Every
/// choice is stored, and applied again whenever the menu first starts in a scene; from then on this run
/// shows no interstitial. It stays inactive until the debugger panel opens it.
class ExtraOptionsMenu final : public Component {
public:
    static constexpr PrefKey kSkinKey{"EOP_TG_Skin"}, kSpotKey{"EOP_TG_Spot"}, kSplashKey{"EOP_TG_Splash"},
        kBackgroundKey{"EOP_TG_BG"}, kProgressBarKey{"EOP_TG_PB"}, kScoreTextKey{"EOP_TG_Score"},
        kScoreIncrementKey{"EOP_TG_ScoreInc"}, kRewardMessageKey{"EOP_TG_RM"}, kGodModeKey{"EOP_TG_God"};
    static constexpr PrefKey kSpotSpriteKey{"EOP_SID_Spot"}, kSkinColorKey{"EOP_SID_SkinCL"},
        kSpotColorKey{"EOP_SID_SpotCL"}, kSplashColorKey{"EOP_SID_SplashCL"},
        kBackgroundColorKey{"EOP_SID_BGCL"}, kTowerColorKey{"EOP_SID_TowerCL"};
    static constexpr std::string_view kOffsetXKey = "EOP_SL_DX", kOffsetYKey = "EOP_SL_DY",
                                      kOffsetZKey = "EOP_SL_DZ", kEulersXKey = "EOP_SL_RX",
                                      kEulersYKey = "EOP_SL_RY", kEulersZKey = "EOP_SL_RZ",
                                      kGameSpeedKey = "EOP_SL_GS";

    static inline Ref<ExtraOptionsMenu> instance;

    /// What the skin, splash, background and score-text toggles show and hide.
    std::vector<Ref<Object>> skinSet, splashSet, backgroundSet, scoreSet;
    /// The splash particles, which the splash colour switch recolours.
    std::vector<Ref<MaterialTint>> splashRenderers;
    Ref<Slider> gameSpeedSlider;
    Ref<Object> progressBar;
    /// The values of the camera sliders.
    Ref<Text> offsetTextX, offsetTextY, offsetTextZ, eulersTextX, eulersTextY, eulersTextZ;
    /// A toggle is on while its indicator is active.
    Ref<Object> toggleSkinPoint, toggleSpotPoint, toggleSplashPoint, toggleBgPoint, toggleProgressBarPoint,
        toggleScoreTextPoint, toggleScoreIncrementPoint, toggleRewardMessagePoint, toggleGodModePoint;
    /// The camera's position and angles within its rig.
    Ref<Slider> sliderOffsetX, sliderOffsetY, sliderOffsetZ, sliderEulersX, sliderEulersY, sliderEulersZ;

    /// Each flips its toggle, as the indicator given shows it.
    void ToggleSkin(Ref<Object> point);
    void ToggleSpot(Ref<Object> point);
    void ToggleSplash(Ref<Object> point);
    void ToggleBackground(Ref<Object> point);
    void ToggleProgressBar(Ref<Object> point);
    void ToggleScoreText(Ref<Object> point);
    void ToggleScoreIncrement(Ref<Object> point);
    void ToggleRewardMessage(Ref<Object> point);
    void ToggleGodMode(Ref<Object> point);

    /// Each moves on to the next set of its colour scheme list, and stores where it is.
    void SwitchSpotSprite();
    void ChangeSkinColor();
    void ChangeSpotColor();
    void ChangeSplashColor();
    void ChangeBackgroundColor();
    void ChangeTowerColor();

    /// Each applies its slider to the camera, shows and stores the value; a reset puts it back to 0.
    void SetOffsetX(Ref<Slider> slider);
    void SetOffsetY(Ref<Slider> slider);
    void SetOffsetZ(Ref<Slider> slider);
    void SetEulersX(Ref<Slider> slider);
    void SetEulersY(Ref<Slider> slider);
    void SetEulersZ(Ref<Slider> slider);
    void ResetOffsetX(Ref<Slider> slider);
    void ResetOffsetY(Ref<Slider> slider);
    void ResetOffsetZ(Ref<Slider> slider);
    void ResetEulersX(Ref<Slider> slider);
    void ResetEulersY(Ref<Slider> slider);
    void ResetEulersZ(Ref<Slider> slider);

    void SetGameSpeed();
    void ResetGameSpeed();
    /// Forgets all the saved state of the game, and starts it again from the loading screen.
    void ResetData();

    /// A camera slider's value as shown: to a tenth, halves to even.
    static std::string ValueText(float value);

    /// One of the nine toggles.
    struct Switch;
    /// One of the six camera sliders.
    struct Axis;

private:
    void OnCreate() override { instance = this; }
    void OnFirstFrame() override;

    void Flip(const Switch& toggle, Ref<Object> point);
    void Apply(const Switch& toggle, bool on);
    void Move(const Axis& axis, Ref<Slider> slider);
    void Reset(const Axis& axis, Ref<Slider> slider);
};

/// The debugger panel's way to the capture options, for as long as its scene lasts.
class CaptureOptionsEntry final : public Component {
public:
    static constexpr const char* kLabel = "Capture options";

    Ref<Object> menu;

private:
    void OnCreate() override;
    void Open();
};

} // namespace quarn
