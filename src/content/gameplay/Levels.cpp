/*
 * Connects the level files, the ring pools and the pickups to the code that selects and builds
 * levels. Files are registered as resources with a loader that parses them on demand; the selector
 * gets only lists of file names, and the builder gets the templates. The tower separately receives
 * lists and counts of its own for building without a file.
 */
#include "content/gameplay/Levels.h"

#include "content/gameplay/LevelMakerPanel.h"
#include "content/gameplay/Pickups.h"
#include "content/gameplay/Rings.h"
#include "content/gameplay/Themes.h"
#include "content/missions/Missions.h"
#include "gameplay/levels/LevelGenerator.h"
#include "gameplay/levels/LevelManager.h"
#include "gameplay/tower/Base.h"

namespace quarn {
namespace {

// Every file in the folder is registered, but the selector is told only of this many main groups,
// so adding a group means raising this number.
constexpr int kMainGroups = 16;

/// A ring is [pool, template, yaw, offset to the next] and a pickup [kind, x, y, z, yaw].
LevelAsset ReadLevel(const Data& data) {
    // A level must have a name, while "bonus" may be left out and then counts as false.
    LevelAsset level{.name = data["name"].As<std::string>(), .isBonus = data.Get("bonus", false)};
    if (data.Has("theme")) level.customColorTheme = LevelTheme(data["theme"]);
    for (const Data& ring : data["rings"].Items())
        level.AddPlatform({ring[0].As<int>(), ring[1].As<int>(), ring[2].As<float>(), ring[3].As<float>()});
    for (const Data& boost : data["boosts"].Items()) {
        const Vec3 position{boost[1].As<float>(), boost[2].As<float>(), boost[3].As<float>()};
        // A pickup turns only about the vertical axis, so one angle is stored for it.
        level.AddBoost({boost[0].As<int>(), position, Euler(0, boost[4].As<float>(), 0)});
    }
    return level;
}

/// A level at a time: a group of 500 levels held whole as a document would take several megabytes.
LevelGroupAsset ReadGroup(const std::string& file) {
    LevelGroupAsset group;
    // The callback takes each level as it is read; what comes back is the rest of the document,
    // from which the group's name is taken.
    const Data rest =
        Data::LoadEach(file, "levels", [&](const Data& level) { group.AddLevel(ReadLevel(level)); });
    group.folderName = rest["name"].As<std::string>();
    return group;
}

// Numbers start at 0 and may have no gaps: "group" with 16 gives levels/group_0.json to
// levels/group_15.json.
std::vector<std::string> GroupFiles(std::string_view kind, int count) {
    std::vector<std::string> files;
    for (int i = 0; i < count; ++i) files.push_back(fmt::format("levels/{}_{}.json", kind, i));
    return files;
}

} // namespace

void ProvideLevelGroups() {
    // The loader keeps its own copy of the file name, because it may run long after the loop
    // variable is gone.
    for (const std::string& file : assets::List("levels"))
        resources::Provide<LevelGroupAsset>(file, [file] { return ReadGroup(file); });
}

void AddLevelBuilders(Node scene) {
    auto& selector = scene.Child("LevelManager").Add<LevelManager>();
    selector.levelGroupAssets = GroupFiles("group", kMainGroups);
    selector.bossGroupAssets = GroupFiles("boss", 1);
    selector.asmrGroupAssets = GroupFiles("bonus", 1);

    auto& builder = scene.Child("LevelGenerator").Add<LevelGenerator>();
    builder._pools = rings::Pools();
    // A level file gives a pickup's kind as a bare number, so treat the order of this list as part
    // of the level format.
    builder._boosters = {pickups::Boost(), pickups::Shield(), pickups::Fever(), pickups::Coin(),
                         MissionGem()};
    builder.levelGeneratorSettings.finish = rings::Finish();
    builder.levelGeneratorSettings.boost = pickups::Boost();
    builder.levelGeneratorSettings.UI = LevelMakerPanel();
    builder.templatesComposition = LevelRecipes();
}

void StockProceduralBuilder(Base& tower) {
    // The first half of each pool is there from the start.
    const auto split = [](int pool, std::vector<Template>& early, std::vector<Template>& later) {
        // An odd pool gives its extra template to the later half: of seven, three are early and
        // four later. A pool of one leaves the early list empty.
        const std::vector<Template>& all = rings::Pools()[pool].platforms;
        early.assign(all.begin(), all.begin() + std::ssize(all) / 2);
        later.assign(all.begin() + std::ssize(all) / 2, all.end());
    };
    // The splits must come before the special rings are added, since `assign` replaces whatever a
    // list held.
    split(kBeginPool, tower.begin, tower.beginAddnew);
    split(kEasyPool, tower.easy, tower.easyAddnew);
    split(kMidPool, tower.mid, tower.midAddnew);
    split(kHardPool, tower.hard, tower.hardAddnew);

    // Of the special rings, those that need no more room than a plain one.
    for (const char* kind : {"Springboard", "Glass", "Cracked"})
        tower.easyAddnew.push_back(rings::Pool(kind).platforms[0]);
    for (const char* kind : {"Magnetic", "Lever", "Turning", "InOut"})
        tower.midAddnew.push_back(rings::Pool(kind).platforms[0]);
    // These take the second template of their pools, so each of the three pools needs at least
    // two.
    for (const char* kind : {"Moving", "Toggle", "Flipping"})
        tower.hardAddnew.push_back(rings::Pool(kind).platforms[1]);

    const Data counts = rings::Table()["bandCounts"];
    tower.beginCount = counts["begin"].AsList<int>();
    tower.easyCount = counts["easy"].AsList<int>();
    tower.midCount = counts["mid"].AsList<int>();
    tower.hardCount = counts["hard"].AsList<int>();
    tower.boost = pickups::Boost();
}

} // namespace quarn
