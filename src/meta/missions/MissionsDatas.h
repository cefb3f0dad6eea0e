#pragma once

#include "gameplay/levels/LevelAssets.h"

namespace quarn {

enum class BoosterType;

enum class MissionRewardType { Shield, Fever, MidasHand };

inline BoosterType BoosterFor(MissionRewardType reward) {
    return BoosterType(int(reward) + 1);
}

/// A hand-made level in which pickups are collected for a reward of boosters.
struct Mission {
    /// A level number.
    int unlockedAtLevel = 0;
    /// As analytics know it, and the key of its translations.
    std::string missionName, nameKey;
    MissionRewardType rewardType = MissionRewardType::Shield;
    int rewardQuantity = 0;
    std::optional<LevelAsset> levelAsset;
    /// These two are optional.
    Template levelEndPlatformTemplate;
    std::shared_ptr<const ColorTheme> missionColorTheme;
    Sprite missionUIVisual;
    /// What it is stored under; 0 marks the debug mission.
    int uniqueID = 0;
    bool completed = false;

    std::string ShownName() const;
};

using MissionPtr = std::shared_ptr<Mission>;

/// Every mission, and which of them the player has completed.
class MissionsDatas {
public:
    std::vector<MissionPtr> allMissions;
    MissionPtr debugMission;

    /// After editing: gives a new identity to each mission that has none, or that of the one before it.
    void OnValidate();

    void LoadAllMissionsSaveState();
    void SetMissionCompletedFromIndex(int index);
    void SetMissionCompletedFromGUID(int uniqueID);
    void UncompleteAllMissionsWithRewardType(MissionRewardType reward);
    void ResetAllSavedMissionDatas();
    void CompleteAllMissions();

    /// Null, with a log line, when there is none.
    MissionPtr GetMissionFromIndex(int index) const;
    MissionPtr GetMissionFromUniqueID(int uniqueID) const;
    /// 0 when there is none.
    int GetMissionIndexFromUniqueID(int uniqueID) const { return std::max(IndexOf(uniqueID), 0); }
    /// -1 when there is none.
    int IndexOf(int uniqueID) const;

    /// Each takes at most `count`, in order. `currentLevel` is a level number.
    std::vector<MissionPtr> GetMultipleMission(int count) const;
    std::vector<MissionPtr> GetMultipleUncompletedMissions(int count, int currentLevel,
                                                           bool onePerRewardType) const;
    std::vector<MissionPtr> GetMultipleNextLockedMissions(int count, int currentLevel,
                                                          bool onePerRewardType) const;

private:
    std::vector<MissionPtr> Take(bool locked, int count, int currentLevel, bool onePerRewardType) const;
};

} // namespace quarn
