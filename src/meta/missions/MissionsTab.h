#pragma once

#include "meta/missions/RewardVisuals.h"

namespace quarn {

/// One row of the tab: a mission to play, or the level at which one unlocks.
class MissionButton final : public Component {
public:
    Ref<Button> button;
    Ref<Image> visual;
    Ref<Text> missionName, missionSubText, lockedText;
    Ref<Object> playVisual, lockVisual, notifVisual, completedVisual;
    Color lockedGradient1, lockedGradient2, lockedShadowColor;
    /// The first text under each shows the quantity.
    std::vector<RewardVisualDatas> rewardsDatas;
    Ref<Gradient> gradientComponent;
    Ref<Shadow> shadowComponent;

    void SetupButtonVisual(const Mission& mission, int index);
    void SetupLockedButton(int levelNumber);
    void ActivateCorrespondingRewardVisual(MissionRewardType type, int quantity);
    void HideAllRewardVisuals() { ShowOnly(rewardsDatas, std::nullopt); }
    void ButtonClicked();

private:
    void ShowLocked(bool locked);
    void Paint(Color top, Color bottom, Color shadow);

    int currentMissionIndex = 0;
};

/// The list of missions on offer. The tower cannot be turned while it is open.
class MissionsTab final : public Component {
public:
    std::vector<Ref<MissionButton>> allMissionButtons;
    Ref<Object> tabObject, tabButton, onboardingHandVisual, panelRectTransform;
    /// These two may be absent.
    Ref<Object> allMissionCompletedVisual, newMissionAvailableVisual;
    float bottomPanelOffset = -70;
    bool missionTabOpen = false;
    /// The race invitation waits for the tab to close.
    bool wasRacePopupOpen = false;

    /// Absent while the missions are switched off.
    static Ref<MissionsTab> OfScene();

    void OpenMissionTab();
    void CloseMissionTab(bool lockNavBarFocus);
    void RefreshAllMissionButtons();

private:
    void OnFirstFrame() override;
    /// False when there was no mission to show.
    bool FillButtons();
};

/// Shows the navigation bar's tab from the day that the missions first appear.
class MissionNavBarButton final : public Component {
public:
    /// The second may be absent.
    Ref<Object> challengesButton, comingSoonButton;

    void CheckForNavBarMissionButton();

private:
    void OnEnable() override { CheckForNavBarMissionButton(); }

    bool lockEnable = false;
};

/// Introduces the missions, once: three boosters fly into their tab, which then opens.
class ChallengesOnboardingPopup final : public Component {
public:
    Ref<Object> boosterIcon1, boosterIcon2, boosterIcon3, visualParent;
    /// The icons fly to the second when `useManualTargetForPosition` is set.
    Ref<Object> targetUI, manualTargetUI;
    bool useManualTargetForPosition = false;
    Ref<Image> backGround;
    /// May be absent.
    Ref<AudioSource> feedbackAudio;
    std::array<float, 3> pitchAudio{1, 1.125f, 1.25f};

    void OpenChallengesTabAnimation();

private:
    void OnUpdate() override;
    void Arrive(int icon);

    bool isFlying_ = false;
};

} // namespace quarn
