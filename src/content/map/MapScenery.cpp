#include "content/map/Islets.h"
#include "content/map/MapContent.h"
#include "content/props/Props.h"
#include "framework/localization/Localization.h"
#include "framework/performance/Batching.h"
#include "meta/map/SagaMapMotion.h"
#include "meta/map/SagaMapZoningManager.h"

namespace quarn {
namespace {

/// A model, and by how many degrees the swell rocks it.
struct Kind {
    const char* name;
    Mesh (*model)();
    float rocking = 1.5f;
};

constexpr Kind kPalms{"Palms", islets::Palms}, kPines{"Pines", islets::Pines},
    kToadstools{"Toadstools", islets::Toadstools}, kIceberg{"Iceberg", islets::Iceberg, 4},
    kVolcano{"Volcano", islets::Volcano}, kCrystals{"Crystals", islets::Crystals},
    kLighthouse{"Lighthouse", islets::Lighthouse}, kSailboat{"Sailboat", islets::Sailboat, 7},
    kRocks{"Rocks", islets::Rocks, 0}, kBuoy{"Buoy", islets::Buoy, 12},
    kLilyPads{"LilyPads", islets::LilyPads, 3};
/// The seascape's islands stand on the sea bed, and what floats rocks. Those that stand are drawn together.
constexpr Kind kStanding[] = {
    {"Palms", islets::Palms, 0}, {"Pines", islets::Pines, 0}, {"Lighthouse", islets::Lighthouse, 0}, kRocks};

struct Landmark {
    Kind kind;
    float x, z, scale;
};

// The near left and the far right: decor and zones take the near right, and chests the room beside the path.
constexpr Landmark kSeascape[] = {
    {kPines, -2.05f, 4.5f, 1.05f}, {kBuoy, 1.75f, 0.3f, 0.4f},   {kLilyPads, -1.7f, 0.5f, 0.7f},
    {kSailboat, -2.3f, 8.4f, 1},   {kRocks, 3.2f, 7, 0.9f},      {kPalms, 3.5f, 11.5f, 1.4f},
    {kPalms, -2.1f, 12.4f, 1.1f},  {kRocks, -3.9f, 15, 1.1f},    {kLilyPads, 1.75f, 14.3f, 0.7f},
    {kBuoy, -1.8f, 16.4f, 0.4f},   {kPines, 3.6f, 18, 1.5f},     {kLighthouse, -2.15f, 20.4f, 1.1f},
    {kSailboat, 3.1f, 23, 1},      {kRocks, -1.8f, 24.5f, 0.7f}, {kLilyPads, 1.7f, 6.3f, 0.6f},
    {kBuoy, 1.7f, 22.3f, 0.4f}};
/// A whole number of steps of the path, so that landmarks stay clear of the platforms on every round.
constexpr float kSeascapeLength = 28;

struct Zone {
    const char* nameKey;
    Color water;
    Kind kind;
};

constexpr Zone kZones[] = {{"ZONE_PALMS", Color::Hex(0x45D6CB), kPalms},
                           {"ZONE_PINES", Color::Hex(0x4BAEF2), kPines},
                           {"ZONE_MUSHROOMS", Color::Hex(0x6FCF9C), kToadstools},
                           {"ZONE_ICE", Color::Hex(0x8CC4F5), kIceberg},
                           {"ZONE_VOLCANOES", Color::Hex(0xF59A86), kVolcano},
                           {"ZONE_CRYSTALS", Color::Hex(0x9A86F2), kCrystals}};
/// A zone begins this far before its first platform, so that the ribbon has changed when the camera stops
/// there.
constexpr float kZoneLead = 1.2f;
/// Where a zone's islets stand: x, z and scale.
const Vec3 kZoneSpots[] = {
    {2.1f, 2.3f, 1.1f}, {-3.2f, 3.7f, 1.4f}, {2.1f, 5.1f, 1.25f}, {-3.3f, 8.2f, 1.2f}, {2, 8.8f, 1}};

Node Islet(Node parent, const Kind& kind) {
    const Node islet = parent.Child(kind.name);
    const Node model = Prop(islet, kind.name, kind.model);
    if (kind.rocking > 0) model.Add<RocksOnSwell>().degrees = kind.rocking;
    Foam(islet, 0.52f);
    return islet;
}

/// The same kind, standing still.
const Kind& Standing(const Kind& kind) {
    const auto* standing = std::ranges::find(kStanding, std::string_view(kind.name), &Kind::name);
    return standing == std::end(kStanding) ? kind : *standing;
}

} // namespace

Node Foam(Node parent, float radius) {
    const MeshPtr ring = SharedMesh("Foam", [] {
        const Vec2 profile[] = {{1, 0}, {0.4f, 0}}; // the middle is hidden, and would still cost its pixels
        return shapes::Lathe(profile, 14);
    });
    const Node foam =
        Solid(parent, "Foam", ring, PlainMaterial("map/Foam")).At(0, 0.01f).Scaled(1.5f * radius);
    foam.Get<MeshRenderer>().sortOrder = chart::kFoam;
    return foam;
}

Node DecorChoices(Node parent, Vec3 position) {
    const Node choices = parent.Child("Decor");
    for (const Kind& kind : {kCrystals, kPalms, kToadstools, kLighthouse, kVolcano, kPines, kIceberg})
        Islet(choices, kind).At(position).Scaled(1.1f).Inactive();
    return choices;
}

void Seascape(Node parent) {
    const Node seascape = parent.Child("Seascape");
    seascape.Add<EndlessScenery>().length = kSeascapeLength;
    // Its landmarks twice over, behind and ahead of its origin, so that moving it on by a length when the
    // camera has passed the origin changes nothing in view. What stands still is drawn in one call.
    const Node stretch = seascape.Child("Stretch").At(0, 0, kSeascapeLength);
    auto& batching = stretch.Add<RuntimeStaticBatchingController>();
    for (const float round : {-kSeascapeLength, 0.f}) {
        for (const auto& [kind, x, z, scale] : kSeascape) {
            const Node islet =
                Islet(stretch, Standing(kind)).At(x, chart::kSeaLevel, z + round).Scaled(scale);
            Object& model = islet->Child(0);
            if (!model.TryGet<RocksOnSwell>()) batching.staticObjects.push_back(model);
        }
    }
}

void Zones(Node parent, SagaMapZoningManager& zoning) {
    zoning.zoneLength = SagaMapZoningManager::kLevelsPerZone * chart::kSpacing;
    // A player who has yet to reach the first zone sees it ahead.
    const Node zones = parent.Child("Zones").At(kForward * zoning.zoneLength).Inactive();
    zoning.progressionOffset = kForward * (zoning.zoneLength - kZoneLead);
    zoning.zonesParent = zones;
    for (float z = 0; const auto& [nameKey, water, kind] : kZones) {
        const Node zone = zones.Child(nameKey).At(0, 0, z);
        // Nothing follows the last zone, so its scenery runs on for as long as it can be in view.
        const int stretches = nameKey == std::end(kZones)[-1].nameKey ? 3 : 1;
        for (int stretch = 0; stretch < stretches; ++stretch)
            for (const Vec3 spot : kZoneSpots)
                Islet(zone, kind)
                    .At(spot.x, chart::kSeaLevel, spot.y + zoning.zoneLength * float(stretch))
                    .Scaled(spot.z);
        zoning.zonesRuntimeGameObjects.push_back(zone);
        zoning.zonesNames.push_back(Localized(nameKey));
        zoning.zonesColors.push_back(water);
        z += zoning.zoneLength;
    }
}

} // namespace quarn
