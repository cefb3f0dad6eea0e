#pragma once

#include "framework/base/Singleton.h"
#include "meta/missions/MissionsDatas.h"

namespace quarn {

class ChallengesOnboardingPopup;
class MissionLevelScreenManager;
class MissionsTab;

/// Offers missions and builds the chosen one. That takes two loads of the gameplay scene: the first stores a
/// request and "Mission" = 0, and the second turns that into 1 and builds the level.
class MissionsManager final : public SingletonMB<MissionsManager> {
public:
    std::shared_ptr<MissionsDatas> missionsDatas;
    Ref<Object> missionRibbon, missionTopBarProgression;
    Ref<ChallengesOnboardingPopup> onboardingPopup;
    Ref<MissionsTab> missionsTab;
    int simultaneousMissionCount = 3;
    bool onePerRewardType = true;

    bool featureActivated = false;
    /// The missions on offer, and which of them is chosen.
    std::vector<MissionPtr> currentMissionSelection;
    int currentMission = -1;
    /// A moment after a mission level has loaded.
    Event<> onMissionLevelLoaded;

    /// Switches for authoring. Each runs its command at the next frame and clears itself.
    bool selectMission = false, selectAndLoadMission = false, completeCurrentMission = false;
    bool fetchNewMissions = false, loadSelectedLevel = false, deleteAllMissionSavedDatas = false;
    bool loadDebugMission = false, loadForcedMissionFromUniqueID = false, forceCompleteAllMissions = false;
    int selectMissionValue = 0, forcedMissionUniqueID = 0;

    /// Once a scene: finds out whether this load is a mission level.
    void UpdateMissionStatus();
    void CheckForMissionsInit();
    void InitMissions();
    void FetchMissions();
    bool IsThereNewMission() const;

    void SelectMission(int index);
    void LoadSelectedLevel();
    void LoadDebugMission();
    void LoadForcedMission();
    void RemoveExoticLevelsTags();

    /// The chosen mission; null, with a log line, without one.
    MissionPtr GetActiveMissionDatas() const;
    MissionPtr GetCurrentMissionDatas() const;
    Ref<MissionLevelScreenManager> GetMissionLevelScreenManager() const;

    void CreateMissionLevel(const std::optional<LevelAsset>& level);
    void UpdateTheme();
    void UpdateLevelType();
    void ReplaceLevelEndPlatform();

    void SetCurrentMissionCompleted();
    void Tracking(bool status);
    void DeleteAllMissionSavedDatas();
    void CompleteAllMissions();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnUpdate() override;
    void RequestLevel(std::string_view key, int value);
    void AutoSelectMissionAfterReload();
    void BuildInFirstPlace(MissionPtr mission);
    void PlayOrdinaryLevelInstead();
    void DoOnboarding();

    sdk::DurationTimer attemptTimer_;
    Tween announcing_;
    bool missionStatusUpdated = false, loadLocked = false, initDone = false, levelBuilt_ = false;
};

} // namespace quarn
