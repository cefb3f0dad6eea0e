/*
 * Fills, opens and closes the missions tab, decides when its navigation bar button appears, and
 * plays the flight that introduces it. Opening the tab has the manager set up its missions, after
 * which FillButtons turns the selection into rows and adds missions that are still locked. A click
 * hands the row's index back to MissionsManager, so playable rows must keep the order of
 * currentMissionSelection. CloseMissionTab sets isGameStarted, allows native ads and brings back a
 * race invitation that opening had put aside.
 */
#include "meta/missions/MissionsTab.h"

#include "framework/config/RemoteConfigsLoader.h"
#include "framework/localization/Localization.h"
#include "framework/prefs/Progress.h"
#include "framework/services/AdPlacements.h"
#include "gameplay/ball/mc.h"
#include "meta/missions/MissionsManager.h"
#include "meta/race/RaceModeManager.h"
#include "ui/screens/Showing.h"
#include "ui/screens/navbar/NavBarManager.h"

namespace quarn {
namespace {

// Once set, it stays set, so that the tab can appear in later sessions without waiting for the
// manager.
constexpr PrefKey kTabShown{"MissionNavBarButton"};
constexpr int kLockedShown = 3;

void Focus(NavBarButtonType tab) {
    if (const auto bar = NavBarManager::Instance()) bar->SetFocusOn(tab);
}

} // namespace

void MissionButton::SetupButtonVisual(const Mission& mission, int index) {
    // The same rows are filled again on each refresh. Without removing the old listener first, one
    // click could select and load more than once.
    button->onClick.Remove(this);
    button->onClick.Add(this, &MissionButton::ButtonClicked);
    currentMissionIndex = index;
    ShowLocked(false);
    visual->sprite = mission.missionUIVisual;
    missionName->text = mission.ShownName();
    ActivateCorrespondingRewardVisual(mission.rewardType, mission.rewardQuantity);
    completedVisual->SetActive(mission.completed);
    button->interactable = !mission.completed;
}

void MissionButton::SetupLockedButton(int levelNumber) {
    ShowLocked(true);
    lockedText->text = Localized("MISSIONS_UNLOCKED_AT", levelNumber);
    HideAllRewardVisuals();
    completedVisual->SetActive(false);
    button->interactable = false;
    Paint(lockedGradient1, lockedGradient2, lockedShadowColor);
}

void MissionButton::ShowLocked(bool locked) {
    for (const ObjectOf part : {ObjectOf(lockedText), ObjectOf(lockVisual)}) part->SetActive(locked);
    for (const ObjectOf part : {ObjectOf(visual), ObjectOf(missionName), ObjectOf(playVisual)})
        part->SetActive(!locked);
    SetActiveIfAny(missionSubText, false);
    SetActiveIfAny(notifVisual, false);
}

void MissionButton::ActivateCorrespondingRewardVisual(MissionRewardType type, int quantity) {
    // A type without an entry hides the other visuals and leaves the colours as they were.
    const RewardVisualDatas* reward = ShowOnly(rewardsDatas, type);
    if (!reward) return;
    reward->correspondingObject->GetInChildren<Text>()->text = std::to_string(quantity);
    Paint(reward->ColorGradient1, reward->ColorGradient2, reward->ColorShadow);
}

void MissionButton::Paint(Color top, Color bottom, Color shadow) {
    gradientComponent->from = top;
    gradientComponent->to = bottom;
    shadowComponent->color = shadow;
}

void MissionButton::ButtonClicked() {
    MissionsManager::Instance()->SelectMission(currentMissionIndex);
    MissionsManager::Instance()->LoadSelectedLevel();
}

Ref<MissionsTab> MissionsTab::OfScene() {
    const auto missions = MissionsManager::Instance();
    return missions ? missions->missionsTab : nullptr;
}

void MissionsTab::OnFirstFrame() {
    const bool isSideLevel =
        Keys::EXOTIC_BOSS_LEVELS.IsSet() || Keys::EXOTIC_BONUS_LEVELS.IsSet() || Keys::MISSION.IsSet();
    if (isSideLevel || !MissionsManager::Instance()->featureActivated) return;
    if (const auto bar = NavBarManager::Instance())
        newMissionAvailableVisual = bar->canvasSwitcher->transparentCanvas_newChallengeAvailableObject;
    SetActiveIfAny(newMissionAvailableVisual,
                   MissionsManager::Instance()->IsThereNewMission() && !missionTabOpen);
    panelRectTransform->SetAnchoredPosition(panelRectTransform->AnchoredPosition() +
                                            Vec2{0, bottomPanelOffset});
}

void MissionsTab::OpenMissionTab() {
    tabObject->SetActive(missionTabOpen = true);
    mc::Instance()->isGameStarted = false;
    Keys::MISSION_FORCE_NEW_MISSION_FEEDBACK.Delete();
    SetActiveIfAny(newMissionAvailableVisual, false);
    // The rows are built from the manager's selection, so this has to come before the refresh.
    MissionsManager::Instance()->CheckForMissionsInit();
    // Or-ing keeps the note of an invitation already put aside if the tab is opened again before
    // it closes.
    wasRacePopupOpen |= PutRaceInvitationAside();
    RefreshAllMissionButtons();

    if (!Keys::MISSION_TAB_ONBOARDED.Exists()) {
        onboardingHandVisual->SetActive(true);
        Keys::MISSION_TAB_ONBOARDED.Set(1);
    }
    Focus(NavBarButtonType::Challenges);
    AllowNativeAd(false);
}

void MissionsTab::CloseMissionTab(bool lockNavBarFocus) {
    mc::Instance()->isGameStarted = true;
    tabObject->SetActive(missionTabOpen = false);
    if (!lockNavBarFocus) Focus(NavBarButtonType::Play);
    AllowNativeAd(true);
    if (std::exchange(wasRacePopupOpen, false)) RaceModeManager::Instance()->ShowStartPopup();
}

void MissionsTab::RefreshAllMissionButtons() {
    if (FillButtons()) return;
    log::Info("[MissionsTab] No mission available");
    // Reached only when nothing is on offer and no locked mission is left to announce. The rows
    // are filled again because the reset may change what the manager and its missions hold; if
    // there is still nothing, they stay hidden.
    MissionsManager::Instance()->DeleteAllMissionSavedDatas();
    FillButtons();
    SetActiveIfAny(allMissionCompletedVisual, true);
}

bool MissionsTab::FillButtons() {
    const MissionsManager& missions = *MissionsManager::Instance();
    const WyxMissionConfig& config = Remote::WyxMissionConfig;
    const int levelNumber = progress::HighestLevel() + 1;

    std::vector<MissionPtr> shown = missions.currentMissionSelection;
    const auto offered = std::ssize(shown);
    for (const MissionPtr& locked :
         missions.missionsDatas->GetMultipleNextLockedMissions(kLockedShown, levelNumber, true))
        shown.push_back(locked);

    for (int i = 0; i < std::ssize(allMissionButtons); ++i) {
        MissionButton& button = *allMissionButtons[i];
        button.object.SetActive(i < std::ssize(shown));
        if (i >= std::ssize(shown)) continue;
        const Mission& mission = *shown[i];
        const bool isOpen =
            !config.ShowCompleted || config.IgnoreUnlockedAtLevel || mission.unlockedAtLevel <= levelNumber;
        // Offered missions come first, so i is also the index into currentMissionSelection. With 2
        // offered, 3 locked and 4 buttons, rows 0 and 1 can be played, rows 2 and 3 show an unlock
        // level, and the last locked mission is dropped. An offered mission can still show as
        // locked if its level is not reached.
        i < offered&& isOpen ? button.SetupButtonVisual(mission, i)
                             : button.SetupLockedButton(mission.unlockedAtLevel);
    }
    return !shown.empty();
}

void MissionNavBarButton::CheckForNavBarMissionButton() {
    if (lockEnable || !Remote::WyxMissionConfig->Mission) return;
    const auto missions = MissionsManager::Instance();
    // Past this line a null manager implies that the key is set, so the test below never reaches
    // through the null pointer.
    if (!kTabShown.IsSet() && !missions) return;

    lockEnable = kTabShown.IsSet() || missions->featureActivated;
    if (lockEnable) kTabShown.Set(1);
    challengesButton->SetActive(lockEnable);
    SetActiveIfAny(comingSoonButton, lockEnable);
}

void ChallengesOnboardingPopup::OnUpdate() {
    // Repeated at every update, so that ads allowed elsewhere in the meantime are switched off
    // again.
    if (visualParent->IsActiveSelf()) AllowNativeAd(false);
}

void ChallengesOnboardingPopup::OpenChallengesTabAnimation() {
    if (std::exchange(isFlying_, true)) return;
    Keys::MISSION_ONBOARDED.Set(1);
    NavBarManager& bar = *NavBarManager::Instance();
    bar.ShowNavBar();
    // Showing the bar may move its buttons, so the layout is brought up to date before the
    // target's position is read.
    canvas::UpdateLayout();
    targetUI = bar.canvasSwitcher->transparentCanvas_challengeButtonTransform;
    const Vec3 target = (useManualTargetForPosition ? manualTargetUI : targetUI)->Position();

    for (int i = 0; const Ref<Object> icon : {boosterIcon1, boosterIcon2, boosterIcon3}) {
        // Icon 0 sets off at 0.2 s, starts to shrink at 0.4 s and is gone on landing at 0.7 s. The
        // others follow 0.2 s apart, so the last lands at 1.1 s.
        const float start = 0.2f * float(i + 1);
        tween::Scale(icon, 0, 0.3f).Delay(start + 0.2f);
        tween::Move(icon, target, 0.5f).Delay(start).Eased(Ease::InOutCirc).OnComplete(this, [this, i] {
            Arrive(i);
        });
        ++i;
    }
}

void ChallengesOnboardingPopup::Arrive(int icon) {
    tween::PunchScale(targetUI, Vec3{0.2f}, 0.2f);
    if (feedbackAudio) {
        feedbackAudio->pitch = pitchAudio[icon];
        feedbackAudio->Play();
    }
    // Only the last landing goes on. This counts on pitchAudio having as many entries as there are
    // icons.
    if (icon + 1 < std::ssize(pitchAudio)) return;

    visualParent->SetActive(false);
    MissionsTab::OfScene()->OpenMissionTab();
    // The fade takes 1.2 s, and the background must not catch touches meant for the open tab
    // during it.
    backGround->raycastTarget = false;
    tween::Fade(backGround, 0, 1.2f).OnComplete(this, [this] { backGround->object.SetActive(false); });
}

} // namespace quarn
