#pragma once

#include "gameplay/tower/GamePlatformView.h"

namespace quarn {

/// Builds a level asset under the tower and hands the tower its rings. It outlives scene loads. It is also
/// the authoring tool that generates such assets.
class LevelGenerator final : public Component {
public:
    static inline Ref<LevelGenerator> Instance;

    /// Authoring mode, in which no level is built for play.
    bool useLevelMaker = false;
    LevelGeneratorSettings levelGeneratorSettings;
    /// By `PlatformData::platformDifficulty`.
    std::vector<PlatformsPoolAsset> _pools;
    /// By `BoostData::boostId`.
    std::vector<Template> _boosters;
    /// The rings of the last level, as they were built: top first, finish last.
    std::vector<Ref<Object>> platforms;

    void CreateLevelFromAsset(const LevelAsset& level, float spawnPosition);
    /// Each places one thing at the present height; a record that names no template logs an error instead.
    Ref<Object> CreatePlatform(const PlatformData& platform);
    Ref<Object> CreateBoost(const BoostData& boost);
    Ref<Object> CreateFinishPlatform(const Template& finish) { return PlaceRing(finish, 0); }

    /// Empty for a record that points outside the pools.
    Template TemplateOf(const PlatformData& platform) const;
    void OnPlatformItemHitted(GamePlatformItemType item);

    /// What the generators go by. The templates are used in turn, one a level.
    std::vector<LevelTemplateAsset> templatesComposition;
    int templateIndex = 0;
    std::string groupName;
    /// The number in the next level's name.
    int fileNameStartAt = 0;
    int numberOfLevels = 10, bonusLevelEvery = 5;
    /// The yaw of the next record; it carries over from level to level.
    float _constructAngle = 0;

    /// Each makes a group in memory; an empty one, with the reason logged, when it lacks what it needs.
    LevelGroupAsset GenerateLevelsFromTemplate();
    /// Spirals and banded levels in turn.
    LevelGroupAsset GenerateLegacyLevels();
    LevelGroupAsset GenerateBossLevels();
    LevelGroupAsset GenerateASMRLevels();

    /// The building blocks, which write to the current level.
    void GenerateNewLevel(std::string name) { _level = {std::move(name)}; }
    void AddPlatform(int pool, int id, float angle, float offset) {
        _level.AddPlatform({pool, id, angle, offset});
    }
    void AddBoost(Vec3 position, Quat rotation) { _level.AddBoost({0, position, rotation}); }
    void GenerateBonusPart(int length, float offset);
    void GenerateStairs(int pool, int id, int length, float angle, int direction, float offset,
                        float lastOffset);
    const LevelAsset& GetCurrentLevel() const { return _level; }
    int GetCurrentLevelPlatformsCount() const { return int(_level.platforms.size()); }

    /// Logs an error when there are none.
    bool HasTemplates() const;
    void NextTemplate();
    /// Any template of a pool.
    int DrawFrom(int pool) const;
    static std::string CreateFolder(const std::string& path, const std::string& folder) {
        return path + "/" + folder + "/";
    }
    /// The game never writes to its assets; the level maker in "tools/levels" does.
    static void Save(const LevelGroupAsset&, const std::string& /*path*/, const std::string& /*fileName*/) {}
    static PlatformsPoolAsset CreatePlatformsPool(std::string name, std::vector<Template> templates) {
        return {.name = std::move(name), .platforms = std::move(templates)};
    }
    static PlatformType PoolIdToPlatformType(int pool) {
        return PlatformType(std::min(pool, int(PlatformType::Special)));
    }

private:
    void OnCreate() override;
    Ref<Object> PlaceRing(const Template& ring, float yaw);

    void OpenPanel();
    LevelGroupAsset GenerateGroup(const std::string& prefix, const std::function<void(int place)>& fillLevel);
    void FillFromTemplate(const LevelTemplateAsset& recipe);
    void FillByLegacyLogic(int index);
    void FillByBossLogic();
    void FillByAsmrLogic();
    void AddBoostAbove(float height);

    Template _finish;
    LevelAsset _level;
    float _spawnPosition = 0;

    Ref<Object> _levelGeneratorUI;
    std::string _folderName, _path, _savePath;
    int _platformsPerLevel = 0;
    int _lastBoostIndex = 0, _totalBoosts = 0, _lastRewardIndex = 0, _totalRewards = 0;
};

} // namespace quarn
