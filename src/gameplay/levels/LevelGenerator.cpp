/*
 * Turns a level asset into rings and boosts on the tower. CreateLevelFromAsset walks the records
 * in order, with `_spawnPosition` as a shared cursor: PlaceRing builds at it and leaves moving it
 * on to the caller. TemplateOf resolves a record to a template, and PlaceRing also listens for
 * item hits and keeps the ring in `platforms`.
 */
#include "gameplay/levels/LevelGenerator.h"

#include "gameplay/ball/mc.h"
#include "gameplay/tower/Base.h"

namespace quarn {
namespace {

bool Holds(const auto& list, int index) {
    return index >= 0 && index < std::ssize(list);
}

} // namespace

void LevelGenerator::OnCreate() {
    if (!ClaimAcrossScenes(Instance, *this)) return;
    _finish = levelGeneratorSettings.finish;
    if (useLevelMaker) OpenPanel();
}

void LevelGenerator::CreateLevelFromAsset(const LevelAsset& level, float spawnPosition) {
    platforms.clear();
    _spawnPosition = spawnPosition;
    if (useLevelMaker) return;

    _level = level;
    for (const PlatformData& platform : level.platforms) {
        CreatePlatform(platform);
        // A record without a template still moves the cursor, so it leaves a gap and the rings
        // below keep their heights. Offsets of -4 and -4 from 0 give rings at 0 and -4 and the
        // finish at -8.
        _spawnPosition += platform.offset;
    }
    for (const BoostData& boost : level.boosts) CreateBoost(boost);
    CreateFinishPlatform(_finish);

    Base& tower = *Base::Instance();
    tower.boostCount = int(level.boosts.size());
    tower.platforms = platforms;
    // The last ring is the finish only because CreateFinishPlatform has just run.
    tower.finishCoordY = platforms.back()->Position().y;
    _spawnPosition -= Base::kRingSpacing;
}

Template LevelGenerator::TemplateOf(const PlatformData& platform) const {
    if (!Holds(_pools, platform.platformDifficulty)) return {};
    const auto& pool = _pools[platform.platformDifficulty].platforms;
    return Holds(pool, platform.platformID) ? pool[platform.platformID] : Template{};
}

Ref<Object> LevelGenerator::CreatePlatform(const PlatformData& platform) {
    if (const Template ring = TemplateOf(platform)) return PlaceRing(ring, platform.platformAngle);
    log::Error("Error on Pool index or Pool platform index out of range");
    return {};
}

Ref<Object> LevelGenerator::CreateBoost(const BoostData& boost) {
    if (!Holds(_boosters, boost.boostId)) {
        log::Error("Error on Boosters pool index out of range");
        return {};
    }
    Base& tower = *Base::Instance();
    return tower.boosters.emplace_back(
        Instantiate(_boosters[boost.boostId], {tower.object, boost.boostPosition, boost.boostRotation}));
}

Ref<Object> LevelGenerator::PlaceRing(const Template& source, float yaw) {
    Object& ring = Base::Instance()->Place(source, _spawnPosition, yaw);
    ring.Get<GamePlatformView>()->OnItemHitted.Add(this, &LevelGenerator::OnPlatformItemHitted);
    return platforms.emplace_back(ring);
}

void LevelGenerator::OnPlatformItemHitted(GamePlatformItemType item) {
    // Twice gravity, reversed: a body that gravity pulls down by g gets a net g upward while this
    // acts.
    if (item == GamePlatformItemType::Breakable)
        mc::Instance()->body->AddAcceleration(physics::Gravity() * -2.f);
}

} // namespace quarn
