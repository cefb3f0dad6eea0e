#include "levels/Designer.h"

#include "content/gameplay/RingParts.h"
#include "gameplay/levels/Bands.h"
#include "gameplay/tower/Base.h"

namespace quarn::levels {
namespace {

constexpr float kOffset = -Base::kRingSpacing, kStairOffset = -4.5f;
constexpr int kBossStairRings = 5, kBossPlainRings = 4, kGentlestStair = 1;
constexpr float kBossStairTurn = 15, kBonusStairTurn = 10;
/// Beyond the first difficulty a boss level's stairs are ever more often steeper than the gentlest, and from
/// the second each of its blocks ends in a gate.
constexpr float kAnyStairDifficulty = 2, kGateDifficulty = 2.9f;
/// Every pattern has its way down here, which is under the ball at a yaw of 0.
constexpr float kGapYaw = 180;
constexpr float kPickupHeight = 6;
/// Now and then the gaps line up, for the joy of a combo.
constexpr float kChuteOdds = 0.16f;
/// How far a player turns the tower while the ball falls a ring's spacing further than usual: a fall of the
/// usual spacing leaves no time to see danger under a gap and turn away from it.
constexpr float kTurnInFall = 30;
/// Half the ball's width in its lane, and a little to spare.
constexpr float kBallHalfWidth = 8;
/// How far below a fever pickup its coins may lie: three rings' fall, which a ball takes well within the
/// fever's time unless a special ring holds it up on the way.
constexpr float kFeverReach = 3 * Base::kRingSpacing;
/// How far either side of the way down a ring has no danger, for a coin over it: a late turn for a coin
/// should not sweep danger into the ball.
constexpr float kCoinClearance = 35;
/// How far danger that moves by itself may come towards where it was laid.
constexpr float kRestlessness = 18;

/// The room that a special ring needs above and below itself, beyond that of a plain one.
struct Room {
    float above = 0, below = 0;
};

Room RoomFor(std::string_view kind) {
    if (kind == "Screw") return {9, 0};
    if (kind == "Group") return {0, rings::kGroupSpacing * (rings::kGroupRings - 1)};
    if (kind == "Moving") return {0, 4};
    if (kind == "Flipping") return {3, 2};
    return {};
}

std::string PatternOf(const PlatformData& ring) {
    return rings::Table()["pools"][ring.platformDifficulty]["rings"][ring.platformID].As<std::string>();
}

bool HasDangerNear(const std::string& pattern, float yaw, float margin) {
    return std::ranges::any_of(rings::RunsOf(pattern, "xXR"), [&](const rings::Run& run) {
        return std::abs(DeltaAngle(yaw, run.Yaw())) < float(run.cells) * rings::kCellDegrees / 2 + margin;
    });
}

int PoolSize(int pool) {
    return int(rings::Table()["pools"][pool]["rings"].Items().size());
}

/// Whether a ring's danger is where it was laid: the turning kinds carry it round with them.
bool StaysPut(const PlatformData& ring) {
    return ring.platformDifficulty != rings::Pool("Turning").ID &&
           ring.platformDifficulty != rings::Pool("Moving").ID;
}

/// The way down through each gap of a ring and the turn that a player has time for in that fall.
struct Openings {
    std::vector<float> yaws;
    float reach = 0;
};

Openings OpeningsOf(const PlatformData& ring) {
    Openings openings{.reach = kTurnInFall * std::max(0.f, -ring.offset / Base::kRingSpacing - 1)};
    if (!StaysPut(ring)) return openings;
    std::vector<rings::Run> gaps = rings::RunsOf(PatternOf(ring), ".", rings::kCells);
    // A gap across the far side is one gap.
    if (gaps.size() > 1 && gaps.front().first == 0 &&
        gaps.back().first + gaps.back().cells == rings::kCells) {
        gaps.back().cells += gaps.front().cells;
        gaps.erase(gaps.begin());
    }
    for (const rings::Run& gap : gaps) openings.yaws.push_back(ring.platformAngle + gap.Yaw());
    return openings;
}

/// Whether every gap above opens onto floor, or onto danger with clear floor within a turn in the fall.
bool LandsClear(const Openings& above, const std::string& pattern, float angle) {
    return std::ranges::all_of(above.yaws, [&](float yaw) {
        for (float turn = 0; turn <= above.reach; turn += 3)
            for (const float way : {turn, -turn})
                if (!HasDangerNear(pattern, yaw - angle + way, kBallHalfWidth)) return true;
        return false;
    });
}

/// The least turn of a ring that takes its danger away from this yaw of the tower, and from under the
/// gaps above, if there is one.
std::optional<float> FairTurn(const PlatformData& ring, float yaw, const Openings& above, float margin) {
    const std::string pattern = PatternOf(ring);
    const bool checksGaps = StaysPut(ring);
    if (pattern.find_first_of("XR") != std::string::npos) margin += kRestlessness;
    for (; margin > -kBallHalfWidth; margin -= 3)
        for (float turn = 0; turn <= 180; turn += 3)
            for (const float way : {turn, -turn})
                if (!HasDangerNear(pattern, yaw - ring.platformAngle - way, margin) &&
                    (!checksGaps || LandsClear(above, pattern, ring.platformAngle + way)))
                    return way;
    return std::nullopt;
}

int DrawBand(const Brief& brief, float progress) {
    if (brief.difficulty == 0) return kBeginPool;
    const float wanted = brief.difficulty * Lerp(0.55f, 1.2f, progress) + random::Range(-0.6f, 0.6f);
    return std::clamp(RoundToInt(wanted), kBeginPool, kHardPool);
}

} // namespace

LevelAsset Design(LevelGenerator& generator, const Brief& brief) {
    const int count = int(brief.specials.size());
    std::vector<std::string> kinds(brief.length + 1);
    for (int i = 0; i < count; ++i) kinds[2 + i * (brief.length - 3) / count] = brief.specials[i];

    generator.GenerateNewLevel(brief.name);
    float& angle = generator._constructAngle = 0;
    for (int ring = 0, met = 0; ring < brief.length; ++ring) {
        if (ring == brief.length / 2) generator.GenerateBonusPart(brief.spiral, kOffset);
        if (ring == brief.length / 2 && brief.spiral > 0) angle += bands::DrawTurn(0, 30);

        // There is no telling where the ball leaves a special ring, so the next one is harmless.
        const bool isRest = ring == 0 || !kinds[ring - 1].empty();
        const std::string& kind = kinds[ring];
        const int pool = !kind.empty() ? rings::Pool(kind).ID
                         : isRest      ? kBeginPool
                                       : DrawBand(brief, float(ring) / float(brief.length));
        const int id = brief.isLesson && !kind.empty() ? met++ / 2 : generator.DrawFrom(pool);
        generator.AddPlatform(pool, id, angle,
                              kOffset - RoomFor(kind).below - RoomFor(kinds[ring + 1]).above);

        // A combo would smash a special ring before it had been seen.
        const bool nearsSpecial =
            std::any_of(kinds.begin() + ring, kinds.begin() + std::min(ring + 3, brief.length),
                        [](const auto& each) { return !each.empty(); });
        angle += !nearsSpecial && random::Value() < kChuteOdds
                     ? bands::DrawTurn(0, 20)
                     : bands::DrawTurn(nearsSpecial ? 80 : 55, 110 + RoundToInt(20 * brief.difficulty));
    }
    return generator.GetCurrentLevel();
}

LevelAsset DesignBoss(LevelGenerator& generator, const std::string& name, float difficulty, int blocks) {
    const Brief brief{.name = name, .difficulty = difficulty};
    generator.GenerateNewLevel(name);
    float& angle = generator._constructAngle = 0;
    const auto stairs = [&](int pool, int length, int direction) {
        const bool isSteep = random::Value() < difficulty - kAnyStairDifficulty;
        const int id = isSteep ? generator.DrawFrom(pool) : kGentlestStair;
        generator.GenerateStairs(pool, id, length, kBossStairTurn, direction, kStairOffset, kOffset);
    };
    for (int block = 1; block < blocks; ++block) {
        stairs(kBossStairPool, kBossStairRings, 1);
        for (int ring = 0; ring < kBossPlainRings; ++ring) {
            angle += bands::DrawWideTurn();
            const int pool = DrawBand(brief, float(block) / float(blocks));
            generator.AddPlatform(pool, generator.DrawFrom(pool), angle, kOffset);
        }
        if (difficulty >= kGateDifficulty) stairs(kBossGatePool, 1, -1);
    }
    stairs(kBossStairPool, kBossStairRings, 1);
    return generator.GetCurrentLevel();
}

LevelAsset DesignBonus(LevelGenerator& generator, const std::string& name, int blocks, int stairLength) {
    generator.GenerateNewLevel(name);
    float& angle = generator._constructAngle = 0;
    for (int block = 0, id = 0, direction = 1; block < blocks; ++block, direction = -direction) {
        for (const int previous = id; id == previous;) id = generator.DrawFrom(kAsmrStairPool);
        generator.GenerateStairs(kAsmrStairPool, id, stairLength + random::Range(-2, 3), kBonusStairTurn,
                                 direction, kStairOffset, kOffset);
        // A landing with its way down behind the ball ends most runs, so that a bonus level scores a few
        // normal ones and not hundreds.
        angle += 180;
        generator.AddPlatform(kAsmrStairPool, id, angle, kOffset);
        angle += bands::DrawTurn(0, 20);
    }
    return generator.GetCurrentLevel();
}

float Danger(const LevelAsset& level) {
    float cells = 0;
    for (const PlatformData& ring : level.platforms)
        cells += float(std::ranges::count_if(PatternOf(ring), [](char cell) {
            return std::string_view("xXR").find(cell) != std::string_view::npos;
        }));
    return cells / float(std::max<std::size_t>(level.platforms.size(), 1) * rings::kCells);
}

void MakeFair(LevelAsset& level, float margin) {
    const rings::Run start =
        rings::RunsOf(rings::ReadPattern(rings::Table()["start"]), ".", rings::kCells).at(0);
    float turned = 0, gap = start.Yaw();
    Openings above{.yaws = {start.Yaw()}};
    bool isStair = false;
    for (PlatformData& ring : level.platforms) {
        ring.platformAngle += turned;
        std::optional<float> turn = isStair ? 0 : FairTurn(ring, gap, above, margin);
        // Another ring of the same kind may fit where no turn of this one does.
        const int drawn = ring.platformID,
                  kinds = ring.platformDifficulty <= kHardPool ? PoolSize(ring.platformDifficulty) : 0;
        for (int id = 0; !turn && id < kinds; ++id) {
            ring.platformID = id;
            turn = FairTurn(ring, gap, above, margin);
        }
        if (!turn) ring.platformID = drawn;
        turned += turn.value_or(0);
        ring.platformAngle = std::round(DeltaAngle(0, ring.platformAngle + turn.value_or(0)));
        gap = ring.platformAngle + kGapYaw;
        above = OpeningsOf(ring);
        isStair = ring.offset > kOffset;
    }
}

void Sprinkle(LevelAsset& level, const std::vector<Pickup>& powers, int ringsPerCoin) {
    level.boosts.clear();
    const int length = int(level.platforms.size());
    // The height of the last fever pickup, while no special ring has come since.
    float fever = 0;
    bool isFeverAbove = false;
    float height = 0;
    for (int index = 0, given = 0, sinceLast = 0; index < length; height += level.platforms[index++].offset) {
        const PlatformData& ring = level.platforms[index];
        if (ring.platformDifficulty > kBossGatePool) isFeverAbove = false;
        if (++sinceLast < std::min(2, ringsPerCoin) || ring.platformDifficulty > kBossGatePool) continue;
        // Over the gap, where taking it is never a detour into danger; on a stair, in the gap itself.
        const float lift = index > 0 && level.platforms[index - 1].offset > kOffset ? 0 : kPickupHeight;
        const bool isPowerDue = sinceLast >= 2 && given < std::ssize(powers) &&
                                index >= (given + 1) * length / (std::ssize(powers) + 2);
        // A coin counts only while a fever runs.
        const bool paysCoin = isFeverAbove && fever - (height + lift) <= kFeverReach &&
                              sinceLast >= ringsPerCoin &&
                              !HasDangerNear(PatternOf(ring), kGapYaw, kCoinClearance);
        if (!isPowerDue && !paysCoin) continue;
        const Pickup pickup = isPowerDue ? powers[given++] : Pickup::Coin;
        if (pickup == Pickup::Fever) {
            fever = height + lift;
            isFeverAbove = true;
        }
        level.AddBoost({int(pickup), {0, height + lift, 0}, Euler(0, ring.platformAngle, 0)});
        sinceLast = 0;
    }
}

} // namespace quarn::levels
