#include "levels/Designer.h"

#include "content/gameplay/RingParts.h"
#include "gameplay/levels/Bands.h"
#include "gameplay/tower/Base.h"

namespace quarn::levels {
namespace {

constexpr float kOffset = -Base::kRingSpacing;
/// Every pattern has its way down here, which is under the ball at a yaw of 0.
constexpr float kGapYaw = 180;
constexpr float kPickupHeight = 6;
/// Now and then the gaps line up, for the joy of a combo.
constexpr float kChuteOdds = 0.16f;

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

/// The least turn of a ring that takes its danger away from this yaw of the tower.
float FairTurn(const PlatformData& ring, float yaw, float margin) {
    const std::string pattern = PatternOf(ring);
    for (float turn = 0; turn <= 180; turn += 3)
        for (const float way : {turn, -turn})
            if (!HasDangerNear(pattern, yaw - ring.platformAngle - way, margin)) return way;
    return FairTurn(ring, yaw, margin - 3);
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

void MakeFair(LevelAsset& level, float margin) {
    const rings::Run start =
        rings::RunsOf(rings::ReadPattern(rings::Table()["start"]), ".", rings::kCells).at(0);
    float turned = 0, gap = start.Yaw();
    bool isStair = false;
    for (PlatformData& ring : level.platforms) {
        ring.platformAngle += turned;
        const float turn = isStair ? 0 : FairTurn(ring, gap, margin);
        turned += turn;
        ring.platformAngle = std::round(DeltaAngle(0, ring.platformAngle + turn));
        gap = ring.platformAngle + kGapYaw;
        isStair = ring.offset > kOffset;
    }
}

void Sprinkle(LevelAsset& level, const std::vector<Pickup>& powers, int ringsPerCoin) {
    level.boosts.clear();
    const int length = int(level.platforms.size());
    float height = 0;
    for (int index = 0, given = 0, sinceLast = 0; index < length; height += level.platforms[index++].offset) {
        const PlatformData& ring = level.platforms[index];
        if (++sinceLast < 2 || ring.platformDifficulty > kBossGatePool) continue;
        const bool isPowerDue =
            given < std::ssize(powers) && index >= (given + 1) * length / (std::ssize(powers) + 2);
        if (!isPowerDue && sinceLast < ringsPerCoin) continue;
        // Over the gap, where taking it is never a detour into danger; on a stair, in the gap itself.
        const float lift = index > 0 && level.platforms[index - 1].offset > kOffset ? 0 : kPickupHeight;
        level.AddBoost({int(isPowerDue ? powers[given++] : Pickup::Coin),
                        {0, height + lift, 0},
                        Euler(0, ring.platformAngle, 0)});
        sinceLast = 0;
    }
}

} // namespace quarn::levels
