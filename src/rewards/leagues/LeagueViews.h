#pragma once

#include "framework/Prelude.h"

namespace quarn {

/// The navigation bar's screen about the leagues, in one of two variants.
class LeagueTab final : public Component {
public:
    /// How high each league stands on the ladder.
    static constexpr std::array<float, 6> kPositions{104, 300, 494, 690, 887, 1082};
    /// The scale at which the percentage rests.
    static constexpr float kPercentageScale = 0.3f;

    const bool useCTAInfoScreen;
    /// Only the variant in use need be there.
    Ref<Object> infoTabCTA, infoTabAdapted, closeButtonCTA, closeButtonAdapted;
    Ref<Text> playersPercentageText;
    /// These two belong to the call-to-action variant.
    Ref<Object> HighlightMask, AvatarIndicator;
    std::vector<Ref<Object>> leagueIconObjects;
    bool leagueTabOpen = false;

    LeagueTab();
    /// Absent while the leagues are off.
    static Ref<LeagueTab> OfScene();

    void OpenLeagueTab();
    void CloseLeagueTab(bool lockNavBarFocus);
    void ToggleInfoTab(bool active) { (useCTAInfoScreen ? infoTabCTA : infoTabAdapted)->SetActive(active); }
    /// Shows the ladder for a moment after the first promotion, and then lets the win go on.
    void AutoOpenInfo() { StartRoutine(AutoOpenInfoRoutine()); }
    Routine AutoOpenInfoRoutine();
    void OnRankUp();

private:
    void OnEnable() override;
    void RefreshPercentage();
    void DOTAnimateSequence();

    bool wasRacePopupOpen = false;
};

/// Shows the gem of the player's league.
class LeaguesSumUpPanel final : public Component {
public:
    Ref<Image> gems;
};

/// One league's rung of the ladder.
class LeagueInfoSlot final : public Component {
public:
    int slotID = 0;
    Ref<Text> nameText, percentageText;
    Ref<Image> trophyImage, chestImage, RaysTrophy, RaysChest, slotLightBg, slotDarkBg;
    Ref<Object> raysGroup;
    /// May be absent.
    Ref<Object> highlightBanner;
    Ref<LeaguesSumUpPanel> leaguesSumUpPanel;
    float selectedScale = 1.1f;

private:
    void OnCreate() override { originalScale = object.LocalScale(); }
    void OnEnable() override;

    Vec3 originalScale{1};
};

/// The heading of a league's table.
class LeagueLeaderboardView final : public Component {
public:
    Ref<Text> nameText;
    Ref<Image> gems, trophy;
    Ref<Object> highlightArrows;
    Ref<ParticleSystem> gemParticles;

    void HighlightArrowsAnim();

private:
    void OnFirstFrame() override;
};

/// The badge that draws the players of the lower leagues to the tab.
class LeagueNavbarNotif final : public Component {
public:
    Ref<Button> button;

private:
    static constexpr int kLastLeagueWithBadge = 3;

    void OnFirstFrame() override;
};

/// Grows to `peak` and settles at `rest`, over a second.
Sequence Swell(ObjectOf target, float peak, float rest = 1);

} // namespace quarn
