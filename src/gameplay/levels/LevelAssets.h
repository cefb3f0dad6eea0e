#pragma once

#include "framework/Prelude.h"

// What levels are made of.
namespace quarn {

struct ColorTheme;

/// `ASRM` is a bonus level and `FRUITS` a themed level of the main sequence.
enum class LevelType { NORMAL, ASRM, BOSS, ENDLESS, MISSION, FRUITS };

enum class PlatformType {
    Begin,
    Easy,
    Mid,
    Hard,
    Asmr,
    Boss,
    Special,
    Glass,
    Moving,
    Flipping,
    Turning,
    Switch,
    Screw,
    Magnetic,
    InOut,
    Group
};

std::string ToString(LevelType type);
std::string ToString(PlatformType type);
/// Outside the main sequence.
inline bool IsExotic(LevelType type) {
    return type != LevelType::NORMAL && type != LevelType::FRUITS;
}

/// The pools that the generators count on. The special rings follow them.
inline constexpr int kBeginPool = 0, kEasyPool = 1, kMidPool = 2, kHardPool = 3;
inline constexpr int kBossStairPool = 4, kAsmrStairPool = 5, kBossGatePool = 6;

/// One ring of a level.
struct PlatformData {
    /// Which pool, and which template in it.
    int platformDifficulty = 0, platformID = 0;
    float platformAngle = 0;
    /// From this ring to the next; negative.
    float offset = 0;
};

/// One pickup of a level.
struct BoostData {
    int boostId = 0;
    Vec3 boostPosition{0};
    Quat boostRotation;
};

struct LevelAsset {
    std::string name;
    /// Top ring first.
    std::vector<PlatformData> platforms;
    std::vector<BoostData> boosts;
    bool isBonus = false;
    std::shared_ptr<const ColorTheme> customColorTheme;

    void AddPlatform(PlatformData platform) { platforms.push_back(platform); }
    void AddBoost(BoostData boost) { boosts.push_back(boost); }
};

/// Levels in the order they are played.
struct LevelGroupAsset {
    std::string folderName;
    std::vector<LevelAsset> levels;

    /// The group repeats once its levels are used up. It must not be empty.
    const LevelAsset& GetLevelByIndex(int index) const;
    int GetLevelsCount() const { return int(levels.size()); }
    void AddLevel(LevelAsset level) { levels.push_back(std::move(level)); }
};

/// The ring templates that level records point into.
struct PlatformsPoolAsset {
    std::string name;
    int ID = 0;
    std::vector<Template> platforms;
};

/// How often a generated level draws from one pool.
struct Rule {
    PlatformsPoolAsset platformsPoolAsset;
    int chances = 1;
};

/// The recipe that the authoring generator makes levels from. Chances are in percent, and maximum lengths
/// are never reached.
class LevelTemplateAsset {
public:
    std::string name;
    std::vector<Rule> rules;
    float YOffset = -15;
    int minLevelLength = 0, maxLevelLength = 0;
    int boostChances = 0, maxBoostsPerLevel = 0, minPlatformsBetweenBoosts = 0;
    int rewardChances = 0, rewardAfter = 0, rewardMinLength = 0, rewardMaxLength = 0;
    int maxRewardPerLevel = 0, minPlatformsBetweenRewards = 0;

    /// Refills the bag that `GetRandomPlatform` draws from.
    void Shuffle();
    PlatformData GetRandomPlatform() const;
    bool GetBoostChance() const { return random::Range(0, 100) < boostChances; }
    bool GetRewardChance() const { return random::Range(0, 100) < rewardChances; }
    int GetRewardLength() const { return random::Range(rewardMinLength, rewardMaxLength); }
    int GetLevelLength() const;

private:
    std::vector<PlatformData> bag_;
};

struct LevelGeneratorSettings {
    /// The authoring panel.
    Template UI;
    Template finish, boost;
    std::string levelPath = "Assets/LevelGenerationTest/Levels/";
    std::string poolPath = "Assets/LevelGenerationTest/Pools/";
    std::string levelGroupControllerPath = "Assets/LevelGenerationTest/LevelGroupController/";
};

} // namespace quarn
