/*
 * Generates level assets, a group at a time. Each generator passes GenerateGroup a filler; for
 * every level GenerateGroup starts a fresh `_level`, runs the filler, which appends rings and
 * boosts through the building blocks, and adds the result to the group. `_constructAngle` and
 * `fileNameStartAt` are not reset between levels or groups, so each continues where the last one
 * stopped. The legacy, boss and ASMR fillers also reach into the live scene, so they need a
 * running tower.
 */
#include "gameplay/levels/LevelGenerator.h"

#include "gameplay/ball/mc.h"
#include "gameplay/levels/Bands.h"
#include "gameplay/levels/LevelGeneratorUI.h"
#include "gameplay/tower/Base.h"

// The builder's other half, which writes level assets instead of reading them.
namespace quarn {
namespace {

constexpr float kRingOffset = -Base::kRingSpacing, kStairOffset = -4.5f;
constexpr float kBoostHeight = 5;
constexpr int kRewardRing = 1;
constexpr int kBossBlocks = 7, kBossStairRings = 5, kBossMidRings = 4;
constexpr float kBossStairTurn = 15;
constexpr int kAsmrBlocks = 15, kAsmrStraightRings = 3;
constexpr float kAsmrStairTurn = 10;

} // namespace

void LevelGenerator::OpenPanel() {
    _path = levelGeneratorSettings.levelPath;
    // CreateFolder adds its own slashes, so a path of Levels/ is kept as Levels and later gives
    // Levels/Boss_A/.
    if (_path.ends_with('/')) _path.pop_back();
    _levelGeneratorUI = Instantiate(levelGeneratorSettings.UI, object);
    _levelGeneratorUI->SetActive(true);
    _levelGeneratorUI->Get<LevelGeneratorUI>()->Init(*this);
}

LevelGroupAsset LevelGenerator::GenerateGroup(const std::string& prefix,
                                              const std::function<void(int)>& fillLevel) {
    _folderName = prefix + groupName;
    _savePath = CreateFolder(_path, _folderName);
    LevelGroupAsset group{_folderName};
    for (int i = 0; i < numberOfLevels; ++i) {
        // The counter moves on with each level and outlives the call: from 3, with the group name
        // A, a boss run of two makes Boss_A3 and Boss_A4, and the next run starts at 5.
        GenerateNewLevel(_folderName + std::to_string(fileNameStartAt));
        fillLevel(i);
        group.AddLevel(_level);
        fileNameStartAt = SaturatingAdd(fileNameStartAt, 1);
    }
    Save(group, _savePath, _folderName);
    return group;
}

bool LevelGenerator::HasTemplates() const {
    if (templatesComposition.empty())
        log::Error("Level Template is missing ! Please Assign a Template in LevelGenerator");
    return !templatesComposition.empty();
}

LevelGroupAsset LevelGenerator::GenerateLevelsFromTemplate() {
    if (!HasTemplates()) return {};
    for (LevelTemplateAsset& recipe : templatesComposition) recipe.Shuffle();
    return GenerateGroup("LevelGroup_", [this](int) {
        const LevelTemplateAsset& recipe = templatesComposition.at(templateIndex);
        _level.name = recipe.name + std::to_string(fileNameStartAt);
        FillFromTemplate(recipe);
        NextTemplate();
    });
}

void LevelGenerator::FillFromTemplate(const LevelTemplateAsset& recipe) {
    _lastBoostIndex = _totalBoosts = _lastRewardIndex = _totalRewards = 0;
    _platformsPerLevel = recipe.GetLevelLength();
    for (int ring = 0; ring < _platformsPerLevel; ++ring) {
        if (ring - _lastBoostIndex >= recipe.minPlatformsBetweenBoosts &&
            _totalBoosts < recipe.maxBoostsPerLevel && recipe.GetBoostChance()) {
            AddBoostAbove(recipe.YOffset * float(ring));
            _lastBoostIndex = ring;
            ++_totalBoosts;
        }
        if (recipe.GetRewardChance() && ring >= recipe.rewardAfter &&
            ring - _lastRewardIndex >= recipe.minPlatformsBetweenRewards &&
            _totalRewards < recipe.maxRewardPerLevel) {
            const int length = recipe.GetRewardLength();
            // Bonus rings count towards the level's length. With 30 rings and one bonus of 8 at
            // ring 10, the bound drops to 22, and 22 drawn rings plus 8 make 30. The ring drawn
            // below is still added when the bound falls under `ring`.
            _platformsPerLevel -= length;
            GenerateBonusPart(length, recipe.YOffset);
            _lastRewardIndex = ring;
            ++_totalRewards;
        }
        const PlatformData drawn = recipe.GetRandomPlatform();
        AddPlatform(drawn.platformDifficulty, drawn.platformID, _constructAngle, recipe.YOffset);
        _constructAngle += bands::DrawTurn(20, 60);
    }
}

LevelGroupAsset LevelGenerator::GenerateLegacyLevels() {
    if (!HasTemplates()) return {};
    return GenerateGroup("Legacy_", [this](int place) {
        if (place % 2) return FillByLegacyLogic(fileNameStartAt);
        const LevelTemplateAsset& recipe = templatesComposition.at(templateIndex);
        _level.isBonus = true;
        GenerateBonusPart(recipe.GetLevelLength(), recipe.YOffset);
    });
}

void LevelGenerator::FillByLegacyLogic(int index) {
    Base& tower = *Base::Instance();
    float height = 0;
    // Both callbacks share `height`: this one lowers it with each ring, and the boost callback
    // reads it. A Begin slot draws its id by the size of `tower.begin`, the others by their pool
    // in `_pools`.
    const auto place = [&](const bands::Slot& slot) {
        const int pool = int(slot.DrawType());
        const int id =
            slot.band == PlatformType::Begin ? random::Range(0, int(tower.begin.size())) : DrawFrom(pool);
        AddPlatform(pool, id, _constructAngle, kRingOffset);
        height += kRingOffset;
    };
    bands::Lay(tower.BandCounts(index), _constructAngle, place, [&](const bands::Slot& slot) {
        if (slot.DrawBoost()) AddBoostAbove(height);
    });
    if (bands::IsRewardLevel(index)) GenerateBonusPart(bands::kRewardRunLength, kRingOffset);
    tower.FitPole(height);
}

LevelGroupAsset LevelGenerator::GenerateBossLevels() {
    return GenerateGroup("Boss_", [this](int) { FillByBossLogic(); });
}

void LevelGenerator::FillByBossLogic() {
    mc::Instance()->bossLevel = true;
    const auto stairs = [this](int pool, int length, int direction) {
        GenerateStairs(pool, DrawFrom(pool), length, kBossStairTurn, direction, kStairOffset, kRingOffset);
    };
    // Starting at 1 gives six blocks of 5 + 4 + 1 rings; with the closing stairs a level has 65. A
    // flight of stairs keeps one drawn template, while the rings between draw afresh.
    for (int block = 1; block < kBossBlocks; ++block) {
        stairs(kBossStairPool, kBossStairRings, 1);
        for (int ring = 0; ring < kBossMidRings; ++ring) {
            _constructAngle += bands::DrawWideTurn();
            AddPlatform(kMidPool, DrawFrom(kMidPool), _constructAngle, kRingOffset);
        }
        stairs(kBossGatePool, 1, -1);
    }
    stairs(kBossStairPool, kBossStairRings, 1);
    CreateFinishPlatform(_finish);
}

LevelGroupAsset LevelGenerator::GenerateASMRLevels() {
    // FillByAsmrLogic redraws until the template differs from the previous one, which could never
    // end with a single template.
    if (_pools.at(kAsmrStairPool).platforms.size() >= 2)
        return GenerateGroup("ASMR_", [this](int) { FillByAsmrLogic(); });
    log::Error("The stair pool {} needs at least two templates", kAsmrStairPool);
    return {};
}

void LevelGenerator::FillByAsmrLogic() {
    for (int block = 0, id = 0; block < kAsmrBlocks; ++block) {
        const int length = random::Range(5, 15);
        for (const int previous = id; id == previous;) id = DrawFrom(kAsmrStairPool);
        // Each block winds out and back: with a length of 8 it turns 80 degrees, runs 3 rings
        // straight, turns back 80 and runs 3 more, 22 rings in all. Only the block's last ring
        // takes `kRingOffset`.
        for (const int direction : {1, -1}) {
            GenerateStairs(kAsmrStairPool, id, length, kAsmrStairTurn, direction, kStairOffset, kStairOffset);
            GenerateStairs(kAsmrStairPool, id, kAsmrStraightRings, 0, direction, kStairOffset,
                           direction < 0 ? kRingOffset : kStairOffset);
        }
    }
    CreateFinishPlatform(_finish);
}

// Storing each yaw in `_constructAngle` lets the rings after the bonus go on from where the spiral
// ended.
void LevelGenerator::GenerateBonusPart(int length, float offset) {
    for (const float yaw : bands::DrawSpiral(length))
        AddPlatform(kBeginPool, kRewardRing, _constructAngle = yaw, offset);
}

void LevelGenerator::GenerateStairs(int pool, int id, int length, float angle, int direction, float offset,
                                    float lastOffset) {
    // The yaw advances after each ring, the last included: 3 rings from 0 by 15 stand at 0, 15 and
    // 30 and leave 45 for the next record. A single ring uses `lastOffset` alone, and a length of
    // 0 or less adds none.
    for (int left = length; left > 0; --left) {
        AddPlatform(pool, id, _constructAngle, left == 1 ? lastOffset : offset);
        _constructAngle += float(direction) * angle;
    }
}

void LevelGenerator::AddBoostAbove(float height) {
    AddBoost({0, height + kBoostHeight, 0}, Euler(0, _constructAngle, 0));
}

int LevelGenerator::DrawFrom(int pool) const {
    return random::Range(0, int(_pools.at(pool).platforms.size()));
}

void LevelGenerator::NextTemplate() {
    if (++templateIndex >= std::ssize(templatesComposition)) templateIndex = 0;
}

} // namespace quarn
