/*
 * Picks the level asset for an index and has LevelGenerator build it from height 0. The main
 * sequence goes through ChooseLevel, where remote settings can change the group; boss and ASMR
 * levels go through CreateExoticLevel with a remote group number. Both read their group through
 * LevelOf, which falls back to the default one. Afterwards the theme and the kind of level in play
 * are brought up to date.
 */
#include "gameplay/levels/LevelManager.h"

#include "framework/config/RemoteConfigsLoader.h"
#include "gameplay/levels/LevelGenerator.h"
#include "gameplay/theme/ThemeManager.h"

namespace quarn {
namespace {

/// Null, with the reason logged, when there is no level to be had from it.
const LevelGroupAsset* PlayableGroup(const std::vector<std::string>& groups, int index) {
    // A resource that throws while loading counts as no group, so the callers can fall back
    // instead of failing.
    try {
        const bool listed = index >= 0 && index < std::ssize(groups);
        const auto group = listed ? resources::Load<LevelGroupAsset>(groups[index]) : nullptr;
        if (group && !group->levels.empty()) return group.get();
        log::Error("Level group {} is {}", index, group ? "empty" : "out of range");
    } catch (const AssetError& error) {
        log::Error("{}", error.what());
    }
    return nullptr;
}

} // namespace

void LevelManager::OnCreate() {
    Claim(instance, *this);
}

int LevelManager::GetGroupIndex() const {
    const int remote = Remote::WyxRemoteConfig->SagaMapLevelGroupIndex;
    return PlayableGroup(levelGroupAssets, remote) ? remote : defaultLevelGroup;
}

const LevelAsset& LevelManager::LevelOf(const std::vector<std::string>& groups, int group, int index) const {
    const LevelGroupAsset* levels = PlayableGroup(groups, group);
    // The fallback comes from the main list even when `groups` holds boss or ASMR groups. The
    // throw is left for a default group that cannot be played either.
    if (!levels) levels = PlayableGroup(levelGroupAssets, defaultLevelGroup);
    if (!levels) throw AssetError("the default level group has no level to play");
    return levels->GetLevelByIndex(index);
}

// Later blocks replace the choice of earlier ones, so their order is their priority. `level` is a
// pointer because a reference could not be moved to another asset.
const LevelAsset& LevelManager::ChooseLevel(int index) {
    const auto levelIn = [&](int group) { return &LevelOf(levelGroupAssets, group, index); };
    const LevelAsset* level = levelIn(GetGroupIndex());
    levelType = LevelType::NORMAL;

    const WyxThematicsLevelsConfig& themed = Remote::WyxThematicsLevelsConfig;
    if (index == 0 && themed.FirstLevel) {
        level = levelIn(themed.FirstLevelGroupIndex);
        levelType = LevelType::FRUITS;
    }
    if (themed.AllBonusLevels) {
        level = levelIn(themed.AllBonusLevelGroupIndex);
        if (level->isBonus) levelType = LevelType::FRUITS;
    }

    const auto preferHandMade = [&](const auto& range) {
        // Both ends are exclusive: From 20 and To 30 cover 21 to 29. A bonus level chosen above is
        // kept.
        if (range.Enabled && !level->isBonus && range.From < index && index < range.To)
            level = levelIn(range.HandMadeLevelGroupIndex);
    };
    preferHandMade(*Remote::WyxHandMadeLevels20to30);
    preferHandMade(*Remote::WyxHandMadeLevels31to40);
    return *level;
}

void LevelManager::CreateLevelFromAsset(int index) {
    const LevelAsset& level = ChooseLevel(index);
    LevelGenerator::Instance->CreateLevelFromAsset(level, 0);
    exoticLevelNumber = -1;
    if (level.customColorTheme) ThemeManager::Instance->SetColorTheme(level.customColorTheme);
    isBonus = level.isBonus;
}

void LevelManager::CreateBossLevelFromAsset(int index) {
    CreateExoticLevel(LevelType::BOSS, bossGroupAssets, Remote::WyxExoticLevelsRemoteConfig->BOSSgroupIndex,
                      index);
}

void LevelManager::CreateAsmrLevelFromAsset(int index) {
    CreateExoticLevel(LevelType::ASRM, asmrGroupAssets, Remote::WyxExoticLevelsRemoteConfig->ASMRgroupIndex,
                      index);
}

void LevelManager::CreateExoticLevel(LevelType type, const std::vector<std::string>& groups, int group,
                                     int index) {
    levelType = type;
    // A number past the end takes the last group: 7 with 3 groups gives 2. An empty list gives -1
    // and then 0, which LevelOf finds unlisted and replaces by the default; `std::clamp` would be
    // undefined there, its upper bound being below the lower.
    group = std::max(std::min(group, int(groups.size()) - 1), 0);
    LevelGenerator::Instance->CreateLevelFromAsset(LevelOf(groups, group, index), 0);
    ThemeManager& themes = *ThemeManager::Instance;
    themes.SelectColorTheme(index, type == LevelType::BOSS ? themes.bossThemes : themes.asmrThemes, type,
                            true);
    exoticLevelNumber = index;
}

void LevelManager::Check() const {
    const LevelGroupAsset* group = PlayableGroup(levelGroupAssets, 0);
    if (!group) return;
    // TemplateOf is the build's own lookup, so this finds the rings that a build would leave out,
    // without placing any.
    for (const LevelAsset& level : group->levels)
        for (const PlatformData& ring : level.platforms)
            if (!LevelGenerator::Instance->TemplateOf(ring))
                log::Error("Error at : {}, platform pool : {}, platform id : {}", level.name,
                           ring.platformDifficulty, ring.platformID);
    log::Error("All Clear !");
}

} // namespace quarn
