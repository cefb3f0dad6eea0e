#include "levels/Catalogue.h"

#include "framework/helpers/Collections.h"
#include "levels/Designer.h"

#include <fmt/ranges.h>

// Every level that ships: the curve of the main sequence, and the groups beside it.
namespace quarn::levels {
namespace {

// A group is read round and round, so each of the two that a player goes down is long enough for the climb.
constexpr int kMainLevels = 500, kSpareLevels = 6, kThemedGroupLevels = 500, kBossLevels = 100,
              kBonusLevels = 10;

/// The level index at which each special ring is first met, alone.
const std::map<int, std::string> kLessons{
    {3, "Springboard"}, {5, "Glass"},    {7, "Cracked"}, {10, "Group"}, {12, "Magnetic"}, {15, "Screw"},
    {17, "Lever"},      {20, "Turning"}, {22, "Moving"}, {25, "InOut"}, {27, "Toggle"},   {30, "Flipping"}};
const std::vector<std::string> kFruits{"Watermelon", "Orange", "Blueberry", "Kiwi"};

struct Entry {
    LevelAsset level;
    std::string theme;
};
using Group = std::vector<Entry>;

/// Each level has a stream of its own, so that changing one leaves the others as they are.
void Seed(int group, int index) {
    random::Generator() = RandomGenerator(std::uint64_t(group) * 1000 + index);
}

constexpr int kMasteryFrom = 60, kLongestSpiralAt = 40;

/// 0 at the first level, rising ever more slowly towards 1.
float Maturity(int index) {
    return 1 - std::exp(-float(index) / 32);
}

/// Nothing until level 60, then the rest of the climb, to a plateau from about level 300.
float Mastery(int index) {
    return index <= kMasteryFrom ? 0 : 1 - std::exp(-float(index - kMasteryFrom) / 120);
}

float Difficulty(int index) {
    return index == 0 ? 0 : 0.35f + 2.3f * Maturity(index) + 1.2f * Mastery(index);
}

/// Early on the whole width of a gap is safe to fall through; later only its middle.
float FairMargin(int index) {
    return Lerp(42.f, 20.f, Maturity(index));
}

/// The level index that a boss level is made for. With both kinds of side level on they take turns every
/// fifth level from level 10 on, bonus levels first, so a boss level is offered at 15 + 10 r; with boss
/// levels alone at 10 + 5 r. One list serves both: a rank that either way is met within the climb is made for
/// the level halfway between, and a later one, met there only with boss levels alone, for where that offers
/// it.
constexpr int kBossDrafts = 8;
/// How much easier and harder than the main levels around it a boss level may be, kept a little inside
/// what the tests allow.
constexpr float kBossEasier = 0.015f, kBossHarder = 0.09f;

int BossMadeFor(int rank) {
    return rank < 50 ? (23 + 14 * rank) / 2 : 10 + 5 * rank;
}

std::vector<std::string> RecurringSpecials(int index) {
    std::vector<std::string> known;
    for (const auto& [first, kind] : kLessons)
        if (first < index) known.push_back(kind);
    if (known.empty()) return {};

    // One kind leads: the last one learned, and after the lessons each in its turn.
    const std::string lead =
        index <= kLessons.rbegin()->first + 1 ? known.back() : known[index * 7 % known.size()];
    std::vector<std::string> specials;
    for (int i = 0; i < 2 + RoundToInt(3.4f * Maturity(index) + 2 * Mastery(index)); ++i)
        specials.push_back(i % 2 ? Collections::GetRandom(known) : lead);
    return specials;
}

Brief MainBrief(int index) {
    Brief brief{.name = fmt::format("Level{}", index + 1),
                .length = 13 + RoundToInt(24 * Maturity(index) + 12 * Mastery(index)) + index % 5,
                .difficulty = Difficulty(index)};
    if (const auto lesson = kLessons.find(index); lesson != kLessons.end()) {
        brief.specials.assign(3, lesson->second);
        brief.isLesson = true;
        brief.difficulty *= 0.7f;
    } else if (index % 5 == 4) { // a breather
        brief.spiral = 8 + RoundToInt(8 * Maturity(index));
        brief.length = brief.length * 3 / 5;
        brief.difficulty *= 0.6f;
    } else {
        brief.specials = RecurringSpecials(index);
    }
    return brief;
}

std::vector<Pickup> PowersFor(int index) {
    using enum Pickup;
    if (index == 0) return {};
    if (kLessons.contains(index)) return {Shield}; // nothing that would smash the lesson
    const std::vector<Pickup> turns[] = {{Shield, Fever}, {Boost, Shield}, {Fever, Boost}};
    std::vector<Pickup> powers = turns[index % 3];
    if (index < 13) powers.resize(1);
    return powers;
}

LevelAsset Finished(LevelAsset level, int index) {
    MakeFair(level, FairMargin(index));
    Sprinkle(level, PowersFor(index), 1);
    return level;
}

Entry MainLevel(int group, int index) {
    Seed(group, index);
    return {Finished(Design(*LevelGenerator::Instance, MainBrief(index)), index)};
}

/// Mostly spiral, with a fever and the coins that it pays for.
Entry FruitLevel(int group, int index) {
    Seed(group, index);
    LevelAsset level =
        Design(*LevelGenerator::Instance, {.name = fmt::format("Fruit{}", index + 1),
                                           .length = 8,
                                           .spiral = 8 + std::min(index, kLongestSpiralAt) / 2});
    level.isBonus = true;
    MakeFair(level, 0);
    Sprinkle(level, {Pickup::Fever}, 1);
    return {level, kFruits[(index + 3) / 5 % kFruits.size()]};
}

/// Set pieces for the level indices from `first` on, each built round a pair of special rings.
Group HandMade(int group, int first, const std::vector<std::array<std::string, 2>>& pairs) {
    Group levels(pairs.size());
    for (int index = first; const auto& [one, other] : pairs) {
        Seed(group, index);
        Brief brief = MainBrief(index);
        if (!brief.isLesson)
            brief = {one + other, 26, 2 * Maturity(index) + 0.3f, {one, other, one, other, one, other}};
        // A group is read round and round, so an index does not count from its first level.
        levels[index % levels.size()] = {Finished(Design(*LevelGenerator::Instance, brief), index)};
        ++index;
    }
    return levels;
}

std::vector<LevelAsset> Generated(int group, int count, LevelGroupAsset (LevelGenerator::*generate)()) {
    Seed(group, 0);
    LevelGenerator& generator = *LevelGenerator::Instance;
    generator.groupName = fmt::format("{}_", group);
    generator.numberOfLevels = count;
    generator.fileNameStartAt = generator.templateIndex = 0;
    generator._constructAngle = 0;
    return (generator.*generate)().levels;
}

/// The groups that only a remote configuration chooses come straight from the generators.
Group SpareGroup(int group) {
    Group levels;
    const auto generate =
        group % 2 ? &LevelGenerator::GenerateLegacyLevels : &LevelGenerator::GenerateLevelsFromTemplate;
    for (const LevelAsset& level : Generated(group, kSpareLevels, generate))
        levels.push_back({Finished(level, int(levels.size()))});
    return levels;
}

/// Each as hard as the main levels around where either schedule offers it: of a few drafts, the first whose
/// danger lies within both windows, or else the one nearest to them.
Group BossGroup(const Group& main) {
    const auto around = [&](int offered) {
        float danger = 0;
        for (int index = offered - 2; index <= offered + 2; ++index)
            danger += Danger(main[std::clamp(index, 0, int(main.size()) - 1)].level) / 5;
        return danger;
    };
    Group levels;
    for (int rank = 0; rank < kBossLevels; ++rank) {
        const int index = BossMadeFor(rank);
        const int both = 15 + 10 * rank, alone = 10 + 5 * rank;
        const float lowest = around(std::min(both, kMainLevels - 3)) - kBossEasier,
                    highest = around(std::min(alone, kMainLevels - 3)) + kBossHarder;
        std::optional<LevelAsset> best;
        float bestMiss = 0;
        for (int draft = 0; draft < kBossDrafts; ++draft) {
            Seed(100 + 1000 * draft, rank);
            LevelAsset level = DesignBoss(*LevelGenerator::Instance, fmt::format("Boss{}", rank + 1),
                                          Difficulty(index), 3 + RoundToInt(4 * Maturity(index)));
            MakeFair(level, FairMargin(index));
            Sprinkle(level, {Pickup::Shield, Pickup::Fever, Pickup::Shield}, 2);
            const float danger = Danger(level), miss = std::max({lowest - danger, danger - highest, 0.f});
            if (!best || miss < bestMiss) {
                best = std::move(level);
                bestMiss = miss;
            }
            if (miss == 0) break;
        }
        levels.push_back({*best});
    }
    return levels;
}

/// Shortest first. Their runs are short enough that a bonus level scores a few normal ones.
Group BonusGroup() {
    Group levels;
    for (int rank = 0; rank < kBonusLevels; ++rank) {
        Seed(101, rank);
        LevelAsset level =
            DesignBonus(*LevelGenerator::Instance, fmt::format("Bonus{}", rank + 1), 4 + rank / 4, 6);
        MakeFair(level, 0);
        Sprinkle(level, {Pickup::Fever}, 2);
        levels.push_back({level});
    }
    std::ranges::stable_sort(levels, {}, [](const Entry& entry) { return entry.level.platforms.size(); });
    return levels;
}

Group MainGroup(int group) {
    Group levels;
    switch (group) {
    case 8:
        for (int index = 0; index < kMainLevels; ++index) levels.push_back(MainLevel(group, index));
        return levels;
    case 9: return {FruitLevel(group, 0)};
    case 10:
        for (int index = 0; index < kThemedGroupLevels; ++index)
            levels.push_back(index == 0 || index % 5 == 4 ? FruitLevel(group, index)
                                                          : MainLevel(group, index));
        return levels;
    case 11:
        return HandMade(group, 19,
                        {{"Glass", "Springboard"},
                         {},
                         {"Turning", "Cracked"},
                         {},
                         {"Moving", "Group"},
                         {"Screw", "Magnetic"},
                         {},
                         {"InOut", "Glass"},
                         {},
                         {"Toggle", "Lever"},
                         {"Group", "Springboard"}});
    case 15:
        return HandMade(group, 30,
                        {{},
                         {"Flipping", "Glass"},
                         {"Magnetic", "Turning"},
                         {"Lever", "Moving"},
                         {"Screw", "Group"},
                         {"InOut", "Flipping"},
                         {"Cracked", "Toggle"},
                         {"Springboard", "Turning"},
                         {"Magnetic", "InOut"},
                         {"Moving", "Screw"}});
    default: return SpareGroup(group);
    }
}

std::string Line(const Entry& entry) {
    std::vector<std::string> rings, boosts;
    for (const PlatformData& ring : entry.level.platforms)
        rings.push_back(fmt::format("[{},{},{},{}]", ring.platformDifficulty, ring.platformID,
                                    RoundToInt(ring.platformAngle), ring.offset));
    for (const BoostData& boost : entry.level.boosts)
        boosts.push_back(fmt::format("[{},0,{},0,{}]", boost.boostId, boost.boostPosition.y,
                                     RoundToInt(ToEuler(boost.boostRotation).y) % 360));
    return fmt::format(R"(    {{"name": "{}", {}{}"rings": [{}], "boosts": [{}]}})", entry.level.name,
                       entry.level.isBonus ? R"("bonus": true, )" : "",
                       entry.theme.empty() ? "" : fmt::format(R"("theme": "{}", )", entry.theme),
                       fmt::join(rings, ","), fmt::join(boosts, ","));
}

} // namespace

std::map<std::string, std::string> MakeLevelFiles() {
    std::map<std::string, std::string> files;
    const auto write = [&](const std::string& name, const Group& group) {
        std::vector<std::string> lines;
        for (const Entry& entry : group) lines.push_back(Line(entry));
        files[name + ".json"] = fmt::format("{{\n  \"name\": \"{}\",\n  \"levels\": [\n{}\n  ]\n}}\n", name,
                                            fmt::join(lines, ",\n"));
    };
    for (int group = 0; group < 16; ++group) write(fmt::format("group_{}", group), MainGroup(group));
    write("boss_0", BossGroup(MainGroup(8)));
    write("bonus_0", BonusGroup());
    return files;
}

} // namespace quarn::levels
