/*
 * Answers which missions are completed and which can be offered next. Completion lives in two
 * places that SetCompleted changes together: the flag on the mission and a preference stored under
 * its unique ID. LoadAllMissionsSaveState copies the preferences into the flags, so it has to run
 * before queries that depend on completion. Those queries share one filter, Take, and follow the
 * order of `allMissions`.
 */
#include "meta/missions/MissionsDatas.h"

#include "framework/config/RemoteConfigsLoader.h"
#include "framework/helpers/Collections.h"
#include "framework/localization/Localization.h"
#include "framework/prefs/PreferencesKeys.h"

namespace quarn {
namespace {

// The key depends on the ID and not on the place in the list, so reordering missions keeps
// progress, while a changed ID loses touch with what was stored.
std::string KeyOf(const Mission& mission) {
    return Keys::MISSION_COMPLETED_PREFIX.With(mission.uniqueID);
}

/// Tenths of microseconds since the year 1, with the top bit set to mark a local time.
std::int64_t PackedNow() {
    constexpr std::int64_t kTicksBefore1970 = 621'355'968'000'000'000;
    // The lowest 64-bit integer is the top bit alone, and the positive ticks added to it fill the
    // lower bits, so the result is negative. The factor 10 suits a clock counting microseconds:
    // one second is 1,000,000 of them and 10,000,000 ticks.
    return std::numeric_limits<std::int64_t>::min() + kTicksBefore1970 +
           time::UtcNow().time_since_epoch().count() * 10;
}

void SetCompleted(Mission& mission, bool completed) {
    mission.completed = completed;
    // Uncompleting deletes the key instead of storing a "no", because loading asks just whether
    // the key exists.
    completed ? prefs::SetString(KeyOf(mission), std::to_string(PackedNow())) : prefs::Delete(KeyOf(mission));
}

} // namespace

std::string Mission::ShownName() const {
    return nameKey.empty() ? missionName : Localized(nameKey);
}

void MissionsDatas::OnValidate() {
    for (int previous = 0; const MissionPtr& mission : allMissions) {
        // IDs 5, 5, 7 become 5, a new one, 7. A drawn ID has eight digits, so it cannot be the 0
        // that marks the debug mission.
        if (mission->uniqueID == 0 || mission->uniqueID == previous)
            mission->uniqueID = random::Range(10'000'000, 99'999'999);
        previous = mission->uniqueID;
    }
}

void MissionsDatas::LoadAllMissionsSaveState() {
    // The stored time is not read here; its presence is enough.
    for (const MissionPtr& mission : allMissions) mission->completed = prefs::Has(KeyOf(*mission));
}

void MissionsDatas::SetMissionCompletedFromIndex(int index) {
    if (index < 0 || index >= std::ssize(allMissions))
        return log::Info("[MissionsDatas] Cannot save outside of allMission list range");
    SetCompleted(*allMissions[index], true);
}

void MissionsDatas::SetMissionCompletedFromGUID(int uniqueID) {
    if (IndexOf(uniqueID) < 0)
        return log::Info("[MissionsDatas] Saving not possible! Mission not found with GUID => {}", uniqueID);
    SetMissionCompletedFromIndex(IndexOf(uniqueID));
}

void MissionsDatas::UncompleteAllMissionsWithRewardType(MissionRewardType reward) {
    // Goes by the flag in memory, so the save state must have been loaded first. Take can offer
    // the missions again afterwards.
    for (const MissionPtr& mission : allMissions)
        if (mission->rewardType == reward && mission->completed) SetCompleted(*mission, false);
}

void MissionsDatas::ResetAllSavedMissionDatas() {
    // Deletes the key whatever the flag says, so this also works before the save state is loaded.
    for (const MissionPtr& mission : allMissions) SetCompleted(*mission, false);
    log::Info("[MissionsDatas] Deleted all saved datas");
}

void MissionsDatas::CompleteAllMissions() {
    // Includes missions whose unlock level has not been reached.
    for (const MissionPtr& mission : allMissions) SetCompleted(*mission, true);
    log::Info("[MissionsDatas] All Missions Forced Complete");
}

int MissionsDatas::IndexOf(int uniqueID) const {
    return Collections::IndexOf(allMissions,
                                [&](const MissionPtr& mission) { return mission->uniqueID == uniqueID; });
}

MissionPtr MissionsDatas::GetMissionFromIndex(int index) const {
    if (index >= 0 && index < std::ssize(allMissions)) return allMissions[index];
    log::Info("[MissionsDatas] Mission not found with index => {}", index);
    return {};
}

MissionPtr MissionsDatas::GetMissionFromUniqueID(int uniqueID) const {
    if (IndexOf(uniqueID) >= 0) return allMissions[IndexOf(uniqueID)];
    log::Info("[MissionsDatas] GetMission not possible! Mission not found with GUID => {}", uniqueID);
    return {};
}

std::vector<MissionPtr> MissionsDatas::GetMultipleMission(int count) const {
    // Ignores completion and unlock levels. With 4 missions, a count of 10 gives all 4 and a count
    // of -2 gives none.
    return {allMissions.begin(), allMissions.begin() + std::clamp(count, 0, int(allMissions.size()))};
}

std::vector<MissionPtr> MissionsDatas::GetMultipleUncompletedMissions(int count, int currentLevel,
                                                                      bool onePerRewardType) const {
    return Take(false, count, currentLevel, onePerRewardType);
}

std::vector<MissionPtr> MissionsDatas::GetMultipleNextLockedMissions(int count, int currentLevel,
                                                                     bool onePerRewardType) const {
    return Take(true, count, currentLevel, onePerRewardType);
}

std::vector<MissionPtr> MissionsDatas::Take(bool locked, int count, int currentLevel,
                                            bool onePerRewardType) const {
    std::vector<MissionPtr> taken;
    for (const MissionPtr& mission : allMissions) {
        // A mission unlocked at the current level already counts as open: at level 5, one with 5
        // is open and one with 6 is ahead.
        const bool isAhead = mission->unlockedAtLevel > currentLevel;
        // IgnoreUnlockedAtLevel opens missions that are still ahead, but has no effect on the
        // search for locked ones.
        const bool fits = locked ? isAhead : !isAhead || Remote::WyxMissionConfig->IgnoreUnlockedAtLevel;
        // Compares with the missions taken so far, so the first fitting one of each type wins:
        // Shield, Shield, Fever with a count of 2 gives the first Shield and the Fever.
        const bool repeats =
            onePerRewardType && std::ranges::count(taken, mission->rewardType, &Mission::rewardType) > 0;
        if (std::ssize(taken) < count && !mission->completed && fits && !repeats) taken.push_back(mission);
    }
    // A short or even empty result is logged and still returned, so callers must not count on
    // `count` entries.
    if (std::ssize(taken) < count)
        log::Info("[MissionsDatas] Not enough {}missions for the parameters entered => missionCount: {} | "
                  "currentLevel: {} | onePerRewardType: {}",
                  locked ? "locked " : "", count, currentLevel, onePerRewardType ? "True" : "False");
    return taken;
}

} // namespace quarn
