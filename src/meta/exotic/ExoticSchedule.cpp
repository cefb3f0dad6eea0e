/*
 * Works out from the remote start and separation which levels carry an exotic level, and of which
 * kind. CountBefore asks the same test about the few levels that can pass it, so ranks and places
 * agree.
 */
#include "meta/exotic/ExoticSchedule.h"

#include "framework/config/RemoteConfigsLoader.h"

namespace quarn {

ExoticSchedule::ExoticSchedule() {
    if (Remote::WyxRemoteConfig->BonusLevels) activatedExoticList.push_back(LevelType::ASRM);
    if (Remote::WyxRemoteConfig->BossLevels) activatedExoticList.push_back(LevelType::BOSS);
}

bool ExoticSchedule::IsExoticGlobalSeparation(int levelID, LevelType type) const {
    const std::int64_t id = levelID, start = Remote::WyxExoticLevelsRemoteConfig->ExoticLevelsStart;
    const int separation = Remote::WyxExoticLevelsRemoteConfig->ExoticLevelsSeparation;
    if (IsEmpty() || separation < 1 || id + 1 < start) return false;
    // With start 3 and separation 5, level 2 gets the first kind although it is no multiple. With
    // two kinds on, level 5 then gets the second and level 10 the first again.
    if (id % separation != 0) return start < separation && id + 1 == start && activatedExoticList[0] == type;

    const auto turns = std::int64_t(std::ceil(double(id - start) / separation));
    return activatedExoticList[std::max<std::int64_t>(turns, 0) % activatedExoticList.size()] == type;
}

int ExoticSchedule::CountBefore(int levelID, LevelType type) const {
    const WyxExoticLevelsRemoteConfig& config = Remote::WyxExoticLevelsRemoteConfig;
    const int separation = config.ExoticLevelsSeparation;
    if (separation < 1) return 0;
    // Only the multiples of the separation can have one, and the level before the start.
    const int early = SaturatingAdd(config.ExoticLevelsStart, -1);
    // A multiple of the separation is left to the loop, which would otherwise count it twice.
    int count =
        early > 0 && early < levelID && early % separation != 0 && IsExoticGlobalSeparation(early, type);
    // The wide index keeps the last step from overflowing.
    for (std::int64_t id = 0; id < levelID; id += separation)
        count += IsExoticGlobalSeparation(int(id), type);
    return count;
}

} // namespace quarn
