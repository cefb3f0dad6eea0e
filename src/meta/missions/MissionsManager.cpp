/*
 * Takes a mission from its selection through a scene reload to a built level, and records how it
 * ended. A load request writes its own key, sets MISSION to 0 and reloads. In the new scene
 * OnCreate turns that 0 into 1, then the first frame fetches the selection, uses up the request
 * and builds the level, or falls back to the ordinary one. `currentMission` is a place in
 * `currentMissionSelection`, with -1 for none, and most of the other steps rely on it being set
 * first.
 */
#include "meta/missions/MissionsManager.h"

#include "framework/config/RemoteConfigsLoader.h"
#include "framework/prefs/Progress.h"
#include "framework/services/QuarnAnalyticsManager.h"
#include "gameplay/ball/mc.h"
#include "gameplay/boosters/BoostersManager.h"
#include "gameplay/flow/GameManager.h"
#include "gameplay/levels/LevelGenerator.h"
#include "gameplay/levels/LevelManager.h"
#include "gameplay/theme/ThemeManager.h"
#include "gameplay/tower/Base.h"
#include "meta/missions/MissionLevelScreenManager.h"
#include "meta/missions/MissionsTab.h"
#include "ui/screens/UI.h"
#include "ui/screens/navbar/NavBarManager.h"

namespace quarn {
namespace {

// Applies when completed missions are shown; `simultaneousMissionCount` is not consulted then.
constexpr int kShownWhenCompletedStay = 3;

/// The value of a request, which is thereby used up.
std::optional<int> TakeRequest(PrefKey key) {
    const auto value = key.Exists() ? std::optional(key.Get()) : std::nullopt;
    // Deleted even if the value is refused below, so a request serves one load at most.
    key.Delete();
    // One that has outlived its "Mission" would be built over an ordinary level.
    return Keys::MISSION.IsSet() ? value : std::nullopt;
}

} // namespace

void MissionsManager::OnCreate() {
    const WyxMissionConfig& config = Remote::WyxMissionConfig;
    // The level number is one above HighestLevel(): with AppearLevel 5, the feature starts once
    // HighestLevel() is 4.
    featureActivated = config.Mission && progress::HighestLevel() + 1 >= config.AppearLevel;
    if (featureActivated) missionsDatas->LoadAllMissionsSaveState();
    // Runs with the feature off too, so that a leftover request is still resolved: OnFirstFrame
    // then finds no level built and starts the ordinary one.
    UpdateMissionStatus();
}

void MissionsManager::UpdateMissionStatus() {
    if (std::exchange(missionStatusUpdated, true)) return;
    // 0 is a fresh request and 1 a mission already begun. A 1 left by the previous scene is
    // deleted here, so a reload without a new request does not bring the mission back.
    if (Keys::MISSION.Get(-1) != 0) return Keys::MISSION.Delete();

    Keys::MISSION.Set(1);
    UpdateLevelType();
    // The handle is kept so that PlayOrdinaryLevelInstead can cancel the ribbon and the event for
    // a mission that could not be built.
    announcing_ = tween::DelayedCall(this, 0.2f, [this] {
        mc::Instance()->scoreText->object.SetActive(false);
        if (const Ref<Object> best = mc::Instance()->bestUI) best->SetActive(false);
        missionRibbon->SetActive(true);
        onMissionLevelLoaded.Raise();
    });
}

void MissionsManager::OnFirstFrame() {
    CheckForMissionsInit();
    // Catches whatever kept the level from being built: the feature being off, an unknown ID, a
    // place outside the selection or a missing level asset.
    if (Keys::MISSION.IsSet() && !levelBuilt_) PlayOrdinaryLevelInstead();
}

void MissionsManager::CheckForMissionsInit() {
    if (featureActivated && !initDone) InitMissions();
}

void MissionsManager::InitMissions() {
    initDone = true;
    // Must come before the automatic selection, because a selected mission is stored as a place in
    // this list.
    FetchMissions();
    AutoSelectMissionAfterReload();
    // `levelBuilt_` is already decided at this point, so the popup does not cover a mission that
    // has just been built.
    if (!Keys::MISSION_ONBOARDED.Exists() && !levelBuilt_) DoOnboarding();
}

void MissionsManager::DoOnboarding() {
    if (const auto bar = NavBarManager::Instance()) bar->HideNavBar();
    onboardingPopup->object.SetActive(true);
    tween::DelayedCall(this, 0.2f, [] { mc::Instance()->isGameStarted = false; });
}

void MissionsManager::FetchMissions() {
    currentMissionSelection =
        Remote::WyxMissionConfig->ShowCompleted
            ? missionsDatas->GetMultipleMission(kShownWhenCompletedStay)
            : missionsDatas->GetMultipleUncompletedMissions(simultaneousMissionCount,
                                                            progress::HighestLevel() + 1, onePerRewardType);
    // If the list shrinks to 2 entries, a `currentMission` of 2 becomes -1. A place that still
    // fits is kept and refers to whichever mission now stands there.
    if (currentMission >= std::ssize(currentMissionSelection)) currentMission = -1;
}

bool MissionsManager::IsThereNewMission() const {
    if (Keys::MISSION_FORCE_NEW_MISSION_FEEDBACK.IsSet()) return true;
    for (const MissionPtr& mission : currentMissionSelection) {
        // New means unlocked at exactly this level: with 6 as the unlock level, it holds while
        // HighestLevel() is 5 and no longer at 6.
        if (mission->completed || mission->unlockedAtLevel != progress::HighestLevel() + 1) continue;
        // Asking has a side effect: each call that finds such a mission sends the event again. The
        // forced feedback above returns without sending it.
        Track("unlocked_mission_level", {{"level", Base::LevelNumber()},
                                         {"game_count", Tarnmoss().GamesPlayed()},
                                         {"mission_name", mission->missionName}});
        return true;
    }
    return false;
}

void MissionsManager::SelectMission(int index) {
    // A refused place leaves the earlier selection untouched.
    if (index < 0 || index >= std::ssize(currentMissionSelection))
        return log::Info("[MissionsManager] Cannot select mission out of currentMissionSelection");
    currentMission = index;
}

void MissionsManager::LoadSelectedLevel() {
    // Despite the key's name, this stores a place in the selection. It leads to the same mission
    // only if the next load fetches the list in the same order.
    RequestLevel(Keys::MISSION_SELECTED_ID, currentMission);
}
void MissionsManager::LoadDebugMission() {
    // The 1 is just a marker; after the reload the key's existence is what counts.
    RequestLevel(Keys::MISSION_DEBUG, 1);
}
void MissionsManager::LoadForcedMission() {
    RequestLevel(Keys::MISSION_FORCED, forcedMissionUniqueID);
}

void MissionsManager::RequestLevel(std::string_view key, int value) {
    // The first request wins: later calls in this scene return before they can overwrite its keys.
    if (std::exchange(loadLocked, true)) return;
    prefs::SetInt(key, value);
    // Written before the reload, since this 0 is what UpdateMissionStatus looks for in the next
    // scene.
    Keys::MISSION.Set(0);
    RemoveExoticLevelsTags();
    GameManager::Instance()->ReloadScene();
}

void MissionsManager::RemoveExoticLevelsTags() {
    Keys::EXOTIC_BONUS_LEVELS.Delete();
    Keys::EXOTIC_BOSS_LEVELS.Delete();
}

void MissionsManager::AutoSelectMissionAfterReload() {
    // All three are taken before one is chosen, so that a losing request does not linger until a
    // later load.
    const auto selected = TakeRequest(Keys::MISSION_SELECTED_ID);
    const auto debug = TakeRequest(Keys::MISSION_DEBUG);
    const auto forced = TakeRequest(Keys::MISSION_FORCED);
    // Kept for RequestMissionReplay, as the request itself is used up by now. Debug and forced
    // missions leave no such record.
    if (selected) Keys::MISSION_LAST_SELECTED.Set(*selected);

    // Of several requests the last one wins.
    if (forced) return BuildInFirstPlace(missionsDatas->GetMissionFromUniqueID(*forced));
    if (debug) return BuildInFirstPlace(missionsDatas->debugMission);
    if (!selected) return;
    SelectMission(*selected);
    if (const MissionPtr mission = GetActiveMissionDatas()) CreateMissionLevel(mission->levelAsset);
}

void MissionsManager::BuildInFirstPlace(MissionPtr mission) {
    if (!mission) return;
    // Guarantees a first slot even when nothing was fetched. An empty selection becomes just this
    // mission, and A, B becomes this mission, B.
    currentMissionSelection.resize(std::max<std::size_t>(currentMissionSelection.size(), 1));
    currentMissionSelection.front() = mission;
    SelectMission(0);
    CreateMissionLevel(mission->levelAsset);
}

void MissionsManager::PlayOrdinaryLevelInstead() {
    log::Error("[MissionsManager] The requested mission cannot be built, so the ordinary level is played");
    // Undoes what UpdateMissionStatus began, so that neither the announcement nor the MISSION key
    // outlasts the failed mission.
    announcing_.Kill();
    currentMission = -1;
    Keys::MISSION.Delete();
    Base::Instance()->StartLevel();
}

MissionPtr MissionsManager::GetActiveMissionDatas() const {
    // FetchMissions keeps the index inside the list; anything else that shortens the selection has
    // to do the same.
    if (currentMission >= 0) return currentMissionSelection.at(currentMission);
    log::Info("[MissionsManager] No Active mission");
    return {};
}

MissionPtr MissionsManager::GetCurrentMissionDatas() const {
    // Looks the mission up again in the full list, so one that was put in from outside it, such as
    // a debug mission, can be active and still give null here.
    if (currentMission >= 0) return missionsDatas->GetMissionFromUniqueID(GetActiveMissionDatas()->uniqueID);
    log::Info("[MissionsManager] No mission selected");
    return {};
}

Ref<MissionLevelScreenManager> MissionsManager::GetMissionLevelScreenManager() const {
    return object.Get<MissionLevelScreenManager>();
}

// A mission must already be selected, because the theme, the end platform and the tracking all
// read the active one. Without a level asset it returns before clearing anything, and
// `levelBuilt_` stays false.
void MissionsManager::CreateMissionLevel(const std::optional<LevelAsset>& level) {
    if (!level) return log::Error("[MissionsManager] The current mission has no level asset");
    UI::Instance()->HideTopBar();
    log::Info("[MissionsManager] Loading mission with level => {}", level->name);
    Base::Instance()->ClearLevel();
    LevelGenerator::Instance->CreateLevelFromAsset(*level, 0);
    UpdateTheme();
    UpdateLevelType();
    // Comes after the level is created, since it replaces the last of the new platforms.
    ReplaceLevelEndPlatform();
    levelBuilt_ = mc::Instance()->isActive = true;
    attemptTimer_.Start();
    Track("mission_game_start", {{"mission_name", GetActiveMissionDatas()->missionName}});
}

void MissionsManager::UpdateTheme() {
    ThemeManager& themes = *ThemeManager::Instance;
    const MissionPtr mission = GetActiveMissionDatas();
    if (mission->missionColorTheme) return themes.SetColorTheme(mission->missionColorTheme);
    const int place = missionsDatas->IndexOf(mission->uniqueID);
    // A mission without its own theme gets one by its place in the full list, so the choice stays
    // the same between attempts. One that is not in the list draws a random number instead.
    themes.SelectColorTheme(place >= 0 ? place : random::Range(0, 100), themes.missionThemes,
                            LevelType::MISSION, true);
}

void MissionsManager::UpdateLevelType() {
    LevelManager::instance->levelType = LevelType::MISSION;
}

void MissionsManager::ReplaceLevelEndPlatform() {
    const Template& end = GetActiveMissionDatas()->levelEndPlatformTemplate;
    if (!end) return;
    Object& finish = *Base::Instance()->platforms.back();
    // Parent, position and rotation are taken from the old platform, so it is destroyed
    // afterwards.
    Instantiate(end, {finish.Parent(), finish.Position(), finish.Rotation()});
    finish.Destroy();
}

void MissionsManager::SetCurrentMissionCompleted() {
    if (currentMission < 0) return;
    const int id = GetActiveMissionDatas()->uniqueID;
    // Returns before the tracking as well, so completing the debug mission sends no finish event.
    if (id == 0) return log::Info("[MissionsManager] Cannot complete Debug Mission");
    missionsDatas->SetMissionCompletedFromGUID(id);
    Tracking(true);
}

void MissionsManager::Tracking(bool status) {
    // Stopped first, so the reported length excludes the work below.
    attemptTimer_.Stop();
    const MissionPtr mission = GetActiveMissionDatas();
    if (!mission) return;
    Track("mission_game_finish",
          {{"mission_name", mission->missionName},
           {"powerup_type", ToString(BoosterFor(mission->rewardType))},
           {"items_collected", GetMissionLevelScreenManager()->GetCurrentCollectibleCount()},
           {"reward_count", mission->rewardQuantity},
           {"status", status},
           {"game_length", attemptTimer_.Duration()}});
}

void MissionsManager::DeleteAllMissionSavedDatas() {
    missionsDatas->ResetAllSavedMissionDatas();
    Keys::MISSION_SELECTED_ID.Delete();
    // Rebuilds the selection, as the one in memory was filtered by the old completion state.
    FetchMissions();
}

void MissionsManager::CompleteAllMissions() {
    missionsDatas->CompleteAllMissions();
    // Unless completed missions are shown, this empties the selection and so resets
    // `currentMission` to -1.
    FetchMissions();
}

void MissionsManager::OnUpdate() {
    // Reads and clears a switch in one step, so each command runs once per request. If several
    // loads are asked for in one frame, `loadLocked` lets the first through, in the order below.
    const auto asked = [](bool& command) { return std::exchange(command, false); };
    if (asked(selectMission)) SelectMission(std::exchange(selectMissionValue, 0));
    if (asked(completeCurrentMission)) SetCurrentMissionCompleted();
    if (asked(fetchNewMissions)) FetchMissions();
    if (asked(loadSelectedLevel) && currentMission >= 0) LoadSelectedLevel();
    if (asked(deleteAllMissionSavedDatas)) DeleteAllMissionSavedDatas();
    if (asked(loadDebugMission)) LoadDebugMission();
    if (asked(loadForcedMissionFromUniqueID)) LoadForcedMission();
    if (asked(selectAndLoadMission)) {
        // The value is used up by whichever command reads it first: if `selectMission` was also
        // set in this frame, this one selects 0.
        SelectMission(std::exchange(selectMissionValue, 0));
        if (currentMission >= 0) LoadSelectedLevel();
    }
    if (asked(forceCompleteAllMissions)) CompleteAllMissions();
}

} // namespace quarn
