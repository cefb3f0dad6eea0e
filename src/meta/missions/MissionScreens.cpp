/*
 * Carries a mission level through its two interruptions, the end of the level and a failure on the
 * way. At the end, the pickup count decides between the reward and the fail picture. A watched
 * video on the fail picture hands over to MissionLevelScreenManager, which pays and books the
 * mission. After a failure, ForFailure says whether the custom revive screen applies, and from
 * there a watched video revives the ball in place. Leaving by a continue button reloads the scene,
 * and what the next load builds depends on the preferences written before that.
 */
#include "meta/missions/MissionScreens.h"

#include "framework/config/RemoteConfigsLoader.h"
#include "framework/localization/Localization.h"
#include "framework/prefs/PreferencesKeys.h"
#include "framework/services/QuarnAdsManager.h"
#include "gameplay/ball/mc.h"
#include "gameplay/camera/MainCamera.h"
#include "gameplay/flow/GameManager.h"
#include "meta/missions/MissionLevelScreenManager.h"
#include "meta/missions/MissionsManager.h"
#include "ui/screens/ReviveView.h"

namespace quarn {
namespace {

const WyxMissionConfig& Config() {
    return Remote::WyxMissionConfig;
}

// With no video ready, `onResult` is not called at all: the press has no effect and the screen
// stays as it was.
void ShowVideoIfReady(Callback<bool> onResult, std::string_view placement) {
    if (QuarnAdsManager::Instance()->IsVideoReady())
        QuarnAdsManager::Instance()->ShowVideo(std::move(onResult), placement);
}

} // namespace

// Needs an active mission, because its reward type picks the picture in both branches.
void MissionLevelEndScreen::ShowEndScreen(bool missedPickups) {
    const MissionPtr mission = MissionsManager::Instance()->GetActiveMissionDatas();
    mc::Instance()->bounceHapticLocked = true;
    mc::Instance()->StopBall();
    missedPickupScene->SetActive(missedPickups);
    missedInfosObject->SetActive(missedPickups);
    infosObject->SetActive(!missedPickups);
    missedPickups ? ShowCorrespondingFailVisual(mission->rewardType)
                  : ShowCorrespondingRewardScene(mission->rewardType, mission->rewardQuantity);
}

void MissionLevelEndScreen::ShowCorrespondingFailVisual(MissionRewardType type) {
    const int count = MissionLevelScreenManager::Instance()->GetCurrentCollectibleCount();
    const int objective = MissionLevelScreenManager::Instance()->GetCurrentCollectibleObjective();
    // Multiplying before dividing keeps the integer division useful: 7 of 9 gives 700 / 9 = 77,
    // where 7 / 9 would give 0. An objective of 0 yields 0 percent instead of a division by zero.
    const int percent = objective > 0 ? count * 100 / objective : 0;
    percentText->text = Localized("MISSION_PERCENT", percent);
    missedText->text = fmt::format("{}/{}", count, objective);
    // The fill ends at the same rounded percentage as the text, so 77 becomes 0.77. Without a
    // visual for this reward type, no tween is started.
    if (const auto* visual = ShowOnly(rewardsFailedObjects, type))
        tween::Field(visual->correspondingObject->Child(0).Get<Image>(), &Image::fillAmount,
                     float(percent) / 100, 1.5f);
}

void MissionLevelEndScreen::ShowCorrespondingRewardScene(MissionRewardType type, int quantity) {
    // Repeated here because ShowDebugEndScreen arrives without passing through ShowEndScreen.
    infosObject->SetActive(true);
    ShowOnly(rewardsObjects, type);
    quantityText->text = fmt::format("+ {}", quantity);
    if (!Config().AutoContinueWinScreen) return;
    continueButton->SetActive(false);
    // However long the record says, the screen has no other way on.
    constexpr float kLongestWait = 20;
    // The limit applies to long waits alone: 5 stays 5, while 60 becomes 20.
    tween::DelayedCall(this, std::min(Config().AutoContinueWinScreenDuration, kLongestWait),
                       [this] { ContinueButtonClicked(); });
}

// Requests no replay, unlike ContinueAction. A mission is built after the reload only if MISSION
// holds 0 by then.
void MissionLevelEndScreen::ContinueButtonClicked() {
    GameManager::Instance()->ReloadScene();
}

void MissionLevelEndScreen::ContinueOnFailButtonClicked() {
    AfterInterstitial(Config().OnFinishFailFS, "FSMissionFinishFail",
                      {this, &MissionLevelEndScreen::ContinueButtonClicked});
}

void MissionLevelEndScreen::GetMissingPickupsRV() {
    ShowVideoIfReady({this, &MissionLevelEndScreen::MissionCompletedByRV}, "MissionGetMissingPickups");
}

// Pays, and turns this screen into the reward's.
void MissionLevelEndScreen::MissionCompletedByRV(bool watched) {
    // An unwatched video changes nothing, so the player can still try again or continue from the
    // fail picture.
    if (watched) MissionLevelScreenManager::Instance()->MissionFinishAction();
}

void MissionLevelEndScreen::OnUpdate() {
    // The flag is cleared as it is read, so setting it once shows the screen once.
    if (std::exchange(showDebugEndScreen, false)) ShowDebugEndScreen();
}

void MissionLevelEndScreen::ShowDebugEndScreen() {
    ShowCorrespondingRewardScene(debugEndScreenRewardType, debugEndScreenRewardQuantity);
}

Ref<MissionReviveScreen> MissionReviveScreen::ForFailure() {
    const auto missions = MissionsManager::Instance();
    if (!Config().Mission || !Config().UseCustomReviveScreen || !missions || !missions->featureActivated ||
        !Keys::MISSION.IsSet())
        return {};
    const auto screen = missions->GetMissionLevelScreenManager()->reviveScreen;
    // With the once-per-level option, a second failure after a video revive falls back to the
    // ordinary screen. Without it, `reviveDone` has no influence.
    return Config().CustomReviveScreenOncePerLevel && screen->reviveDone ? nullptr : screen;
}

void MissionReviveScreen::OpenReviveScreen() {
    reviveScreenParent->SetActive(true);
    ShowCorrespondingBoosterIcon(MissionsManager::Instance()->GetActiveMissionDatas()->rewardType);
    currentPickupsQuantityText->text =
        std::to_string(MissionLevelScreenManager::Instance()->GetCurrentCollectibleCount());
    // The failed attempt is reported as the screen opens, before the player chooses between
    // reviving and continuing.
    MissionsManager::Instance()->Tracking(false);
}

void MissionReviveScreen::ShowCorrespondingBoosterIcon(MissionRewardType type) {
    ShowOnly(rewardsObjects, type);
}

void MissionReviveScreen::ReviveRV() {
    ShowVideoIfReady({this, &MissionReviveScreen::RevivedByRV}, "MissionReviveFromCustomReviveUI");
}

void MissionReviveScreen::RevivedByRV(bool watched) {
    if (!watched) return;
    // Read by ForFailure at the next failure.
    reviveDone = true;
    mc::Instance()->Revive();
    MainCamera::Instance()->OnReviveCallback();
    ReviveView::Instance()->ManualRVButtonHide();
    CloseReviveScreen();
}

void MissionReviveScreen::ContinueClicked() {
    AfterInterstitial(Config().OnFailFS, "FSMissionFail", {this, &MissionReviveScreen::ContinueAction});
}

void MissionReviveScreen::ContinueAction() {
    // Has to precede the reload, since the next load reads the request from the preferences.
    RequestMissionReplay();
    GameManager::Instance()->ReloadScene();
}

void RequestMissionReplay() {
    // This is a place in the mission selection, not a unique ID. -1 means that no mission has been
    // started by selection yet, so there is nothing to repeat.
    const int last = Keys::MISSION_LAST_SELECTED.Get(-1);
    if (!Config().Mission || !Config().ShowLeaveMissionButton || !Keys::MISSION.IsSet() || last == -1) return;
    Keys::MISSION.Set(0);
    Keys::MISSION_SELECTED_ID.Set(last);
}

} // namespace quarn
