#pragma once

#include "gameplay/tower/GamePlatformView.h"

namespace quarn {

/// Builds a level asset under the tower and hands the tower its rings. It outlives scene loads.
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

private:
    void OnCreate() override;
    Ref<Object> PlaceRing(const Template& ring, float yaw);

    Template _finish;
    LevelAsset _level;
    float _spawnPosition = 0;
};

} // namespace quarn
