/*
 * Runs the interface, the pick-up count and the ending of a mission level. Loading the level
 * clears away the ordinary interface and shows the mission's reward and count, and the game phase
 * then brings in the top bar and lets it move. Pick-ups raise the count, and the end platform
 * closes the mission. The reward is paid only if the collection is complete, after an interstitial
 * where one is shown, and a flag keeps it from being paid twice.
 */
#include "meta/missions/MissionLevelScreenManager.h"

#include "framework/config/RemoteConfigsLoader.h"
#include "framework/flow/FSMManager.h"
#include "framework/services/HapticController.h"
#include "framework/services/QuarnAdsManager.h"
#include "gameplay/ball/mc.h"
#include "gameplay/boosters/BoostersManager.h"
#include "gameplay/flow/GameManager.h"
#include "meta/missions/MissionScreens.h"
#include "meta/missions/MissionsManager.h"
#include "meta/race/RaceModeManager.h"
#include "meta/race/RaceTrack.h"
#include "meta/singular/SingularMissionProgressView.h"
#include "ui/screens/CoinView.h"
#include "ui/screens/navbar/NavBarManager.h"

namespace quarn {
namespace {

void ShowEntryOf(const std::vector<UIBoosterObject>& boosters, const Mission& mission) {
    for (const auto& [type, shown, quantity] : boosters) {
        // Entries of other types are switched off, so the same list can be shown again for another
        // mission. The quantity label is optional.
        shown->SetActive(type == mission.rewardType);
        if (quantity) quantity->text = std::to_string(mission.rewardQuantity);
    }
}

/// The next load is an ordinary level.
void EndMissionMode() {
    // Without a mission under way, the two flags below must stay as they are.
    if (!Keys::MISSION.IsSet()) return;
    Keys::MISSION_DID_FIRST.Set(1);
    Keys::MISSION_WAS.Set(1);
    Keys::MISSION.Delete();
}

} // namespace

void AfterInterstitial(bool wanted, std::string_view placement, Action next) {
    // The next step runs at once when no interstitial is wanted or available; otherwise it is
    // handed to the ads manager along with the placement.
    if (!wanted || !Tarnmoss().IsInterstitialAvailable()) return next();
    QuarnAdsManager::Instance()->ShowInterstitial(std::move(next), placement);
}

void MissionLevelScreenManager::OnFirstFrame() {
    // With missions switched off nothing is subscribed, so neither of the handlers below is
    // reached through these events.
    if (!Remote::WyxMissionConfig->Mission) return;
    // A negative remote value is treated as zero.
    collectibleObjectiveCount = std::max(Remote::WyxMissionConfig->CollectibleObjectiveCount, 0);
    FSMManager::onGamePhaseChanged.Add(this, &MissionLevelScreenManager::OnGamePhaseChanged);
    MissionsManager::Instance()->onMissionLevelLoaded.Add(this,
                                                          &MissionLevelScreenManager::OnMissionLevelLoaded);
}

void MissionLevelScreenManager::OnMissionLevelLoaded() {
    Tarnmoss().HideCrossPromo();
    CoinView::Instance()->Hide();
    CoinView::Instance()->object.SetActive(false); // every phase change would fade it in again
    SingularMissionProgressView::Instance->object.SetActive(false);
    navBarSettings->SetActive(false);
    if (const auto bar = NavBarManager::Instance()) bar->HideNavBar();
    if (Remote::WyxRaceModeRemoteConfig->RaceMode && Keys::RACE_IN_PROGRESS.IsSet())
        if (const auto track = RaceModeManager::Instance()->progressUI) track->ForceHideRaceModeUI();

    const MissionPtr mission = MissionsManager::Instance()->GetActiveMissionDatas();
    // The objective is explained until EndMissionMode has recorded a first mission.
    missionObjectivePopup->SetActive(!Keys::MISSION_DID_FIRST.IsSet());
    missionProgressViewObject->SetActive(true);
    SetCollectionProgressBooster(*mission);
    ribbonText->text = mission->ShownName();
    ShowCount();
    // The game phase may come before this event. OnGamePhaseChanged has then hidden the ribbon
    // already, and it has to be hidden again here.
    if (canSetProgression)
        MissionsManager::Instance()->missionRibbon->SetActive(false); // play has begun already
    // ShowCount has already sent the container to its completed anchor, and a second move would
    // pull it back.
    if (IsCollectionDone()) return;
    tween::LocalMove(collectionProgressionContainerRectTransform,
                     collectionProgressionActiveAnchorRectTransform->LocalPosition(),
                     COLLECTION_POSITION_ANIMATION_DURATION)
        .Eased(Ease::InCubic);
}

void MissionLevelScreenManager::OnGamePhaseChanged(GamePhase, GamePhase newPhase) {
    MissionsManager& missions = *MissionsManager::Instance();
    if (!missions.featureActivated) return;
    // Comes before the mission check below, so the container is hidden on these phases even after
    // the mission key has been deleted.
    if (newPhase == GamePhase::FAILURE || newPhase == GamePhase::END)
        collectionProgressionContainer->SetActive(false);
    if (newPhase != GamePhase::GAME || !Keys::MISSION.IsSet()) return;

    missions.missionRibbon->SetActive(false);
    missions.missionTopBarProgression->SetActive(true);
    SetTopBarBooster(*missions.GetActiveMissionDatas());
    missionProgressViewObject->SetActive(true);
    collectionProgressionContainer->SetActive(true);
    // Lets OnUpdate fill the top bar, and tells a late OnMissionLevelLoaded that play has begun.
    canSetProgression = true;
}

void MissionLevelScreenManager::SetCollectionProgressBooster(const Mission& mission) {
    ShowEntryOf(collectionProgressionBoosters, mission);
}

void MissionLevelScreenManager::SetTopBarBooster(const Mission& mission) {
    ShowEntryOf(topBarBoosters, mission);
}

void MissionLevelScreenManager::OnUpdate() {
    if (canSetProgression) ProgressionLerp();
}

void MissionLevelScreenManager::ProgressionLerp() {
    const mc& ball = *mc::Instance();
    // The blend starts from another image's fill, not from this bar's own. With 0.2 there and a
    // progress of 0.7, this bar shows 0.25.
    topBarProgressionImage->fillAmount = Lerp(ball.progression->fillAmount, ball.Progress(), 0.1f);
}

void MissionLevelScreenManager::AddCollectibleToProgressionAndCheckCompletion() {
    // Pick-ups beyond the goal are not counted, which also keeps ShowCount from replaying the
    // completion.
    if (IsCollectionDone()) return;
    ++currentCollectibleCount;
    ShowCount();
}

void MissionLevelScreenManager::ShowCount() {
    collectionProgressionTMPText->text =
        fmt::format("{} / {}", currentCollectibleCount, collectibleObjectiveCount);
    // Three of ten gives 0.3. A finished collection skips the division, which matters when the
    // goal is zero.
    collectionProgressionImage->fillAmount =
        IsCollectionDone() ? 1 : float(currentCollectibleCount) / float(collectibleObjectiveCount);
    if (!IsCollectionDone()) return;
    collectionProgressionCompleteObject->SetActive(true);
    tween::LocalMove(collectionProgressionContainerRectTransform,
                     collectionProgressionCompletedAnchorRectTransform->LocalPosition(),
                     COLLECTION_POSITION_ANIMATION_DURATION)
        .Eased(Ease::InCubic);
}

void MissionLevelScreenManager::OnMissionLevelCompleted() {
    // Fetched before EndMissionMode deletes the mission key, and kept because the reward may be
    // paid later, after the interstitial.
    activeMission = MissionsManager::Instance()->GetActiveMissionDatas();
    // Done ahead of the end screen and the interstitial, so the next load is an ordinary level
    // even if the game is closed during either.
    EndMissionMode();
    if (!IsCollectionDone()) return levelEndScreen->ShowEndScreen(true);
    AfterInterstitial(Remote::WyxMissionConfig->OnFinishWinFS, "FSMissionFinish",
                      {this, &MissionLevelScreenManager::MissionFinishAction});
}

void MissionLevelScreenManager::MissionFinishAction() {
    // Reached both after the interstitial and from OnQuit; whichever comes first pays. The mission
    // is null until the end platform is touched, so quitting earlier pays nothing, and testing it
    // first leaves the flag unspent.
    if (!activeMission || std::exchange(rewardGranted_, true)) return;
    GetCorrespondingReward(activeMission->rewardType, activeMission->rewardQuantity);
    MissionsManager::Instance()->SetCurrentMissionCompleted();
    levelEndScreen->ShowEndScreen(false);
}

// Closing the game under the interstitial must not cost the reward.
void MissionLevelScreenManager::OnQuit() {
    // activeMission is also set when the level ends with an incomplete collection, so the count
    // must be checked here before paying.
    if (IsCollectionDone()) MissionFinishAction();
    SingletonMB::OnQuit();
}

void MissionLevelScreenManager::GetCorrespondingReward(MissionRewardType type, int quantity) {
    BoostersManager::Instance()->AddBoosterQuantity(BoosterFor(type), quantity);
}

void MissionLevelScreenManager::QuitCurrentMission() {
    // Has to come before the reload, which would otherwise find the mission still set. No reward
    // is paid on this path.
    EndMissionMode();
    GameManager::Instance()->ReloadScene();
}

void MissionPickUp::OnTriggerEnter(Collider& other) {
    // The tag is tested first, so that another object passing through does not use up the pick-up.
    // The flag stops a second trigger from counting it again.
    if (other.object.tag != "Player" || std::exchange(triggered, true)) return;
    MissionLevelScreenManager& level = *MissionLevelScreenManager::Instance();
    level.AddCollectibleToProgressionAndCheckCompletion();

    AudioSource& sound = *object.Get<AudioSource>();
    // The count already includes this pick-up, so the third one sounds 0.03 higher than its
    // source's own pitch.
    sound.pitch += 0.01f * float(level.GetCurrentCollectibleCount());
    sound.Play();
    HapticController::Instance()->DoHapticMedium();
    object.Get<Collider>()->SetEnabled(false);
    tween::Scale(container, 0, 0.2f).Eased(Ease::InBack);
    fx->SetActive(true);
    tween::Scale(fx, 0, 1);
    // The object outlives its 0.2-second shrink so that the effect, which takes a second to fade,
    // can finish.
    Invoke(1, [this] { object.Destroy(); });
}

void LevelEndPlatform::OnContactEnter(const Contact& contact) {
    // Repeated contacts, such as a bounce on the platform, must not complete the mission again.
    if (contact.collider.object.tag != "Player" || std::exchange(triggered, true)) return;
    MissionLevelScreenManager::Instance()->OnMissionLevelCompleted();
    mc::Instance()->isActive = false;
    HapticController::Instance()->DoHapticMedium();
}

void LeaveMissionButton::OnEnable() {
    // The setting is read again whenever the button is enabled, and the button switches itself off
    // if it is not wanted.
    object.SetActive(Remote::WyxMissionConfig->ShowLeaveMissionButton);
}

} // namespace quarn
