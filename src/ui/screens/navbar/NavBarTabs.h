#pragma once

#include "ui/screens/navbar/NavBarManager.h"

namespace quarn {

/// A tab of the bar. Its type gives it one action for the map and one for the gameplay scene.
class NavBarLegacyGenericButton final : public Component {
public:
    /// The size of the tab's rectangle, and the colour of its image.
    struct Look {
        Vec2 size;
        Color color;
        float colorSeconds;
    };
    static inline const Look kSelected{{190, 150}, Color::Hex(0x40C8FF, 0.33f), 0.1f};
    static inline const Look kNormal{{150, 320}, kBlack.WithAlpha(0.33f), 0.25f};

    NavBarButtonType buttonType = NavBarButtonType::Shop;
    bool ChangeNavBarButtonVisualOnSelect = true;
    /// Set on a tab for what is not there yet: a press shakes this and changes nothing else.
    Ref<Object> lockedIcon;
    Vec2 selectedSizeDeltaModifier{0, 525};
    Action directAction, sagaMapOpenedAction, sagaMapClosedAction;

    void InitButton();
    void ButtonPressed();
    void CheckForSagaMap();
    /// Also gives every other tab the normal look.
    void SetSelectedVisual();
    void ResetAnimationTween() { Wear(kNormal); }

    void SkinsButton();
    void SkinsSagaMapOpened();
    void SkinsSagaMapClosed();
    void CenterButton();
    void CenterSagaMapOpened();
    void CenterSagaMapClosed();
    void LeaderboardButton();
    void SettingsButton();
    void SettingsSagaMapOpened();
    void PlayButton();
    void PlaySagaMapOpened();
    void PlaySagaMapClosed();
    void MapSagaMapClosed();
    void ChallengesButton();
    void ChallengesSagaMapOpened();
    void ChallengesSagaMapClosed();
    void LeagueButton();
    void LeagueSagaMapOpened();

private:
    static constexpr float kResizeSeconds = 0.25f;
    static constexpr float kRefusalDegrees = 18, kRefusalSeconds = 0.4f;

    void OnFirstFrame() override { InitButton(); }
    void Wear(const Look& look);
    void Refuse();

    Tween sizeTween, fadeTween, refusal_;
};

/// A button that leads from the map into the level, and from the level back to the map.
class NavBarCenterButton final : public Component {
public:
    void ButtonPressed();
};

} // namespace quarn
