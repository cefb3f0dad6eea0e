/*
 * Turns the pools of "rings.json" into lists of ring templates. The name of an entry picks a row
 * of kKinds, which gives the builder and the extra characters allowed; ReadPattern checks each
 * pattern against them, and the template hands it to the builder when a ring is made. Pool then
 * searches the finished list by name.
 */
#include "content/gameplay/RingParts.h"
#include "gameplay/theme/ThemeManager.h"

namespace quarn::rings {
namespace {

using Builder = void (*)(Node root, std::string_view pattern);

/// A kind of ring: how it is built, and the characters that its patterns may have besides "=x.".
struct Kind {
    std::string_view name;
    Builder build;
    std::string_view cells;
};

// The type is a template argument because a Builder takes only a root and a pattern, so each type
// needs a function of its own.
template <PlatformType kType>
void Ordinary(Node root, std::string_view pattern) {
    Hub(root, kType);
    Pieces(root, pattern);
}

/// Takes its colour from a theme's gradient. There are hundreds in a level, so it has few, wide pieces.
template <PlatformType kType>
void Stair(Node root, std::string_view pattern) {
    // A full circle of 24 safe cells takes three pieces, of 9, 9 and 6, where the usual widest of
    // 4 would take six.
    constexpr int kWidestStair = 9;
    Hub(root, kType);
    auto& tinted = root.Add<ASMRPlatform>();
    for (const Run& run : RunsOf(pattern, "=x", kWidestStair)) {
        const Node piece = Piece(root, run.first, run.cells, run.kind == 'x' ? Danger() : Safe());
        // Danger pieces are not handed over for tinting.
        if (run.kind == '=') tinted.meshes.push_back(piece);
    }
}

// Rows without a third field allow "=x." alone. Their order here does not number the pools; the
// order in the file does.
constexpr Kind kKinds[] = {
    {"Begin", Ordinary<PlatformType::Begin>},
    {"Easy", Ordinary<PlatformType::Easy>},
    {"Mid", Ordinary<PlatformType::Mid>},
    {"Hard", Ordinary<PlatformType::Hard>},
    {"BossStair", Stair<PlatformType::Boss>},
    {"BonusStair", Stair<PlatformType::Asmr>},
    {"BossGate", Stair<PlatformType::Boss>},
    {"Springboard", Springboard, "o"},
    {"Glass", Glass, "o"},
    {"Cracked", Cracked, "og"},
    {"Group", Group, "b"},
    {"Magnetic", Magnetic, "o"},
    {"Screw", Screw, "0123456789"},
    {"Lever", Lever, "bos"},
    {"Turning", Turning, "oX"},
    {"Moving", Moving, "<>"},
    {"InOut", InOut, "oXrR"},
    {"Toggle", ToggleButton, "bos"},
    {"Flipping", Flipping, "oX"},
};

const Kind& KindNamed(const Data& name) {
    const auto kind = std::ranges::find(kKinds, name.As<std::string>(), &Kind::name);
    // Fail must not return, since the line after it would read past the end of the table.
    if (kind == std::end(kKinds)) name.Fail("is no kind of ring");
    return *kind;
}

} // namespace

const std::vector<PlatformsPoolAsset>& Pools() {
    return resources::Shared("Pools", [] {
        std::vector<PlatformsPoolAsset> pools;
        for (const Data& entry : Table()["pools"].Items()) {
            const Kind& kind = KindNamed(entry["name"]);
            PlatformsPoolAsset pool{std::string(kind.name), int(pools.size())};
            // Names count up from 0 within a pool, as in Easy0 and Easy1. Patterns are checked
            // here, while the pools are being made, so a bad one shows up before its ring is ever
            // built. Each template owns its pattern and lends the builder a view of it.
            for (const Data& ring : entry["rings"].Items())
                pool.platforms.emplace_back(fmt::format("{}{}", kind.name, pool.platforms.size()),
                                            [build = kind.build, pattern = ReadPattern(ring, kind.cells)](
                                                Node root) { build(root, pattern); });
            pools.push_back(std::move(pool));
        }
        return pools;
    });
}

// If two pools have the same name, the first is returned.
const PlatformsPoolAsset& Pool(std::string_view name) {
    const auto pool = std::ranges::find(Pools(), name, &PlatformsPoolAsset::name);
    if (pool == Pools().end()) throw AssetError(fmt::format("rings.json has no pool \"{}\"", name));
    return *pool;
}

} // namespace quarn::rings
