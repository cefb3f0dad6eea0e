/*
 * Names the level kinds, looks levels up and draws random rings for generated ones.
 */
#include "gameplay/levels/LevelAssets.h"

#include "framework/helpers/Collections.h"

namespace quarn {

std::string ToString(LevelType type) {
    // The names must keep the order of the enum.
    return std::array{"NORMAL", "ASRM", "BOSS", "ENDLESS", "MISSION", "FRUITS"}.at(int(type));
}

std::string ToString(PlatformType type) {
    constexpr std::array kNames{"Begin",   "Easy",     "Mid",    "Hard",     "Asmr",    "Boss",
                                "Special", "Glass",    "Moving", "Flipping", "Turning", "Switch",
                                "Screw",   "Magnetic", "InOut",  "Group"};
    return kNames.at(int(type));
}

const LevelAsset& LevelGroupAsset::GetLevelByIndex(int index) const {
    // Index 7 of 5 levels gives level 2, and a negative index gives the first.
    return levels.at(std::max(index, 0) % std::max(GetLevelsCount(), 1));
}

void LevelTemplateAsset::Shuffle() {
    // Each template goes in once per chance: 2 chances on a pool of 3 add 6 entries, so larger
    // pools weigh more.
    bag_.clear();
    for (const auto& [pool, chances] : rules)
        for (int round = 0; round < chances; ++round)
            for (int id = 0; id < std::ssize(pool.platforms); ++id) bag_.push_back({pool.ID, id});
}

PlatformData LevelTemplateAsset::GetRandomPlatform() const {
    // Nothing is taken out, so rings can repeat. Shuffle must have filled the bag.
    return Collections::GetRandom(bag_);
}

int LevelTemplateAsset::GetLevelLength() const {
    const int length = random::Range(minLevelLength, maxLevelLength);
    return length > 0 ? length : minLevelLength;
}

} // namespace quarn
