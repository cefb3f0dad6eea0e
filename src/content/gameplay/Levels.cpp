#include "content/gameplay/Levels.h"

#include "content/gameplay/Pickups.h"
#include "content/gameplay/Rings.h"
#include "gameplay/levels/LevelGenerator.h"
#include "gameplay/levels/LevelManager.h"

namespace quarn {
namespace {

constexpr int kMainGroups = 16;

/// A ring is [pool, template, yaw, offset to the next] and a pickup [kind, x, y, z, yaw].
LevelAsset ReadLevel(const Data& data) {
    LevelAsset level{.name = data["name"].As<std::string>(), .isBonus = data.Get("bonus", false)};
    for (const Data& ring : data["rings"].Items())
        level.AddPlatform({ring[0].As<int>(), ring[1].As<int>(), ring[2].As<float>(), ring[3].As<float>()});
    for (const Data& boost : data["boosts"].Items()) {
        const Vec3 position{boost[1].As<float>(), boost[2].As<float>(), boost[3].As<float>()};
        level.AddBoost({boost[0].As<int>(), position, Euler(0, boost[4].As<float>(), 0)});
    }
    return level;
}

LevelGroupAsset ReadGroup(const Data& data) {
    LevelGroupAsset group{data["name"].As<std::string>()};
    for (const Data& level : data["levels"].Items()) group.AddLevel(ReadLevel(level));
    return group;
}

std::vector<std::string> GroupFiles(std::string_view kind, int count) {
    std::vector<std::string> files;
    for (int i = 0; i < count; ++i) files.push_back(fmt::format("levels/{}_{}.json", kind, i));
    return files;
}

} // namespace

void ProvideLevelGroups() {
    for (const std::string& file : assets::List("levels"))
        resources::Provide<LevelGroupAsset>(file, [file] { return ReadGroup(Data::Load(file)); });
}

void AddLevelBuilders(Node scene) {
    auto& selector = scene.Child("LevelManager").Add<LevelManager>();
    selector.levelGroupAssets = GroupFiles("group", kMainGroups);

    auto& builder = scene.Child("LevelGenerator").Add<LevelGenerator>();
    builder._pools = resources::Shared("Pools", rings::Pools);
    builder._boosters = {pickups::Boost(), pickups::Shield(), pickups::Fever(), pickups::Coin()};
    builder.levelGeneratorSettings.finish = rings::Finish();
    builder.levelGeneratorSettings.boost = pickups::Boost();
}

} // namespace quarn
