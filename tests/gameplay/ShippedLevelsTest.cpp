#include "support/EngineTest.h"

#include "engine/core/Assets.h"
#include "engine/core/Math.h"

#include <ranges>

// What every level that ships keeps to, read from the files themselves.
namespace {

constexpr int kCells = 24;
constexpr float kCellDegrees = 360.f / kCells, kRingSpacing = 15;
constexpr int kFever = 2, kCoin = 3;
/// Three rings' fall, which a ball that bounces on each of them takes well within the fever's 5 s.
constexpr float kFeverReach = 3 * kRingSpacing;
/// Half the ball's width in its lane, and how far a player turns the tower while the ball falls one ring's
/// spacing further than usual.
constexpr float kBallHalfWidth = 8, kTurnInFall = 30;
/// A player goes down the main group, or with the all-bonus group on, the themed one.
const std::vector<std::string> kClimbs{"group_8", "group_10"};
constexpr int kClimbLength = 500, kPlateauFrom = 60;

struct Ring {
    std::string pattern, kind;
    float yaw, offset;
};

struct Pickup {
    int kind;
    float height;
};

struct Level {
    std::string name;
    std::vector<Ring> rings;
    std::vector<Pickup> pickups;

    float Danger() const {
        float cells = 0;
        for (const Ring& ring : rings) cells += float(std::ranges::count_if(ring.pattern, IsDanger));
        return cells / float(rings.size() * kCells);
    }
    static bool IsDanger(char cell) { return std::string_view("xXR").find(cell) != std::string_view::npos; }
};

std::vector<Level> Read(const std::string& file) {
    const Data pools = Data::Load("rings.json")["pools"];
    std::vector<Level> levels;
    for (const Data& data : Data::Load("levels/" + file + ".json")["levels"].Items()) {
        Level& level = levels.emplace_back(Level{data["name"].As<std::string>()});
        for (const Data& ring : data["rings"].Items()) {
            const Data pool = pools[ring[0].As<int>()];
            level.rings.push_back({pool["rings"][ring[1].As<int>()].As<std::string>(),
                                   pool["name"].As<std::string>(), ring[2].As<float>(), ring[3].As<float>()});
        }
        for (const Data& boost : data["boosts"].Items())
            level.pickups.push_back({boost[0].As<int>(), boost[2].As<float>()});
    }
    return levels;
}

/// The missions' courses, whose rings lie one spacing apart.
std::vector<Level> ReadMissions() {
    const Data pools = Data::Load("rings.json")["pools"];
    std::vector<Level> levels;
    for (const Data& data : Data::Load("missions.json")["missions"].Items()) {
        Level& level = levels.emplace_back(Level{data["name"].As<std::string>()});
        for (const Data& ring : data["rings"].Items()) {
            const Data pool = pools[ring[0].As<int>()];
            level.rings.push_back({pool["rings"][ring[1].As<int>()].As<std::string>(),
                                   pool["name"].As<std::string>(), ring[2].As<float>(), -kRingSpacing});
        }
    }
    return levels;
}

std::vector<std::string> Files() {
    std::vector<std::string> files;
    for (const std::string& path : assets::List("levels"))
        files.push_back(std::filesystem::path(path).stem().string());
    return files;
}

/// The middle of each run of open cells, in the ring's own degrees; a run may go round past cell 0.
std::vector<float> GapsOf(const std::string& pattern) {
    std::vector<float> gaps;
    const auto closed = pattern.find_first_not_of('.');
    if (closed == std::string::npos) return gaps;
    for (int cell = 0, open = 0; cell <= kCells; ++cell) {
        const int at = int(closed) + cell;
        if (cell < kCells && pattern[at % kCells] == '.') {
            ++open;
        } else if (open > 0) {
            gaps.push_back((float(at) - float(open) / 2) * kCellDegrees);
            open = 0;
        }
    }
    return gaps;
}

/// Whether a ball that lands at this yaw of the ring's own degrees touches no danger.
bool IsClear(const std::string& pattern, float yaw) {
    for (int cell = 0; cell < kCells; ++cell)
        if (Level::IsDanger(pattern[cell]) && std::abs(DeltaAngle(yaw, (float(cell) + 0.5f) * kCellDegrees)) <
                                                  kCellDegrees / 2 + kBallHalfWidth)
            return false;
    return true;
}

/// Rings that carry their danger round with them have no yaw to hold to.
bool StaysPut(const Ring& ring) {
    return ring.kind != "Turning" && ring.kind != "Moving";
}

class ShippedLevels : public testing::Test {
protected:
    ShippedLevels() { assets::SetFolders({std::filesystem::path(SOURCE_DIR) / "assets"}); }
};

TEST_F(ShippedLevels, PlaceCoinsOnlyWithinTheReachOfAFeverAbove) {
    for (const std::string& file : Files())
        for (const Level& level : Read(file))
            for (const Pickup& coin :
                 level.pickups | std::views::filter([](auto& p) { return p.kind == kCoin; }))
                EXPECT_TRUE(std::ranges::any_of(level.pickups,
                                                [&](const Pickup& fever) {
                                                    return fever.kind == kFever &&
                                                           fever.height > coin.height &&
                                                           fever.height - coin.height <= kFeverReach;
                                                }))
                    << file << ": " << level.name << " has a coin at " << coin.height
                    << " that no fever pays";
}

TEST_F(ShippedLevels, OpenNoGapOntoDangerWithoutRoomToTurnInTheFall) {
    std::vector<std::pair<std::string, std::vector<Level>>> shipped{{"missions", ReadMissions()}};
    for (const std::string& file : Files()) shipped.emplace_back(file, Read(file));
    for (const auto& [file, levels] : shipped)
        for (const Level& level : levels)
            for (auto above = level.rings.begin(); above + 1 < level.rings.end(); ++above) {
                const Ring& below = *(above + 1);
                if (!StaysPut(*above) || !StaysPut(below)) continue;
                const float reach = kTurnInFall * std::max(0.f, -above->offset / kRingSpacing - 1);
                for (const float gap : GapsOf(above->pattern)) {
                    const float yaw = above->yaw + gap - below.yaw;
                    bool hasRoom = false;
                    for (float turn = 0; turn <= reach && !hasRoom; turn += 1)
                        hasRoom = IsClear(below.pattern, yaw + turn) || IsClear(below.pattern, yaw - turn);
                    EXPECT_TRUE(hasRoom)
                        << file << ": " << level.name << ", the gap at " << gap << " of ring "
                        << above - level.rings.begin() << " opens onto danger";
                }
            }
}

TEST_F(ShippedLevels, ClimbWithoutFallingBackBeforeTheirEnd) {
    for (const std::string& file : kClimbs) {
        const std::vector<Level> levels = Read(file);
        ASSERT_GE(levels.size(), kClimbLength) << file << " comes round to its start too soon";
        // Leaving out the breathers and the themed levels.
        const auto span = [&](int first, int count) {
            float danger = 0, length = 0, counted = 0;
            for (int index = first; index < first + count; ++index)
                if (index % 5 != 4) {
                    danger += levels[index].Danger();
                    length += float(levels[index].rings.size());
                    ++counted;
                }
            return std::pair{danger / counted, length / counted};
        };
        const auto [plateauDanger, plateauLength] = span(kPlateauFrom, 10);
        for (int first = kPlateauFrom; first < kClimbLength; first += 10) {
            EXPECT_GE(span(first, 10).first, plateauDanger * 0.95f) << file << ", levels from " << first;
            EXPECT_GE(span(first, 10).second, plateauLength) << file << ", levels from " << first;
        }
        // It goes on rising past the second hundred.
        EXPECT_GT(span(kClimbLength - 100, 100).first, span(110, 10).first + 0.02f) << file;
        EXPECT_GT(span(kClimbLength - 100, 100).second, span(110, 10).second + 4) << file;
    }
}

TEST_F(ShippedLevels, MatchEachBossLevelToTheLevelThatOffersIt) {
    const std::vector<Level> bosses = Read("boss_0"), main = Read("group_8");
    ASSERT_GE(std::ssize(main), kClimbLength);
    // With bonus levels beside them, boss levels are offered at level index 15 and every tenth after it;
    // alone, at 10 and every fifth.
    for (const auto [first, every] : {std::pair{15, 10}, {10, 5}})
        for (int rank = 0, offered = first; offered < kClimbLength; ++rank, offered += every) {
            float around = 0;
            for (int index = offered - 2; index <= offered + 2; ++index) around += main[index].Danger() / 5;
            const Level& boss = bosses[rank % bosses.size()];
            EXPECT_GE(boss.Danger(), around - 0.02f) << boss.name << " offered at level index " << offered;
            EXPECT_LE(boss.Danger(), around + 0.1f) << boss.name << " offered at level index " << offered;
        }
}

} // namespace
