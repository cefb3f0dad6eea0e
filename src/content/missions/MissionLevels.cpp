/*
 * Reads the missions from their table and builds the gem and the end platform that their levels
 * use. ReadMissions passes each entry to ReadMission, which has ReadCourse stack the rings
 * downwards and hang the gems. A gem is stored as an index into the LevelGenerator's list, so a
 * generator must be in the scene before a course with gems is read.
 */
#include "content/missions/Missions.h"

#include "content/gameplay/Paints.h"
#include "content/gameplay/Pickups.h"
#include "content/gameplay/Rings.h"
#include "content/style/Style.h"
#include "gameplay/levels/LevelGenerator.h"
#include "gameplay/tower/Base.h"
#include "meta/missions/MissionLevelScreenManager.h"

namespace quarn {
namespace {

// Measured up from the ring that the gem belongs to.
constexpr float kGemHeight = 5;

// The profile gives radius and height, turned in six steps. Faces centred above 0.5 are lightened:
// the flat top and the slope from 0.4 to 1.25, but not the long point below.
Mesh Gem() {
    const Vec2 profile[] = {{0, -1.7f}, {1.6f, 0.4f}, {1, 1.25f}, {0, 1.25f}};
    return shapes::Lathe(profile, 6).Faceted().Painted([](Vec3 center) {
        return palette::kMint.Lighter(center.y > 0.5f ? 0.45f : 0);
    });
}

void EndPlatform(Node root) {
    rings::Hub(root, PlatformType::Special, false);
    rings::FinishDisc(root, "Untagged");
    // Goes on the object that holds the collider, so the parts that bring the collider have to be
    // built first.
    root.Get<Collider>().object.Add<LevelEndPlatform>();
}

/// The gem's place among the level builder's pickups.
int GemKind() {
    // Matched by name, as each call of MissionGem makes a new template. Without a match the result
    // is the size of the list, which is no valid index, so the gem must be listed there.
    const auto& kinds = scenes::Find<LevelGenerator>()->_boosters;
    return int(std::ranges::find(kinds, MissionGem().Name(), &Template::Name) - kinds.begin());
}

/// A ring is [pool, template, yaw], and a fourth number hangs a gem that many degrees from its gap.
LevelAsset ReadCourse(const Data& mission) {
    LevelAsset level{.name = mission["name"].As<std::string>()};
    for (const Data& ring : mission["rings"].Items()) {
        // Taken before the platform is added, so the first ring is at 0 and the third at two
        // spacings down. The platform itself is given only the step, while the gem needs this full
        // height.
        const float yaw = ring[2].As<float>(), height = -Base::kRingSpacing * float(level.platforms.size());
        level.AddPlatform({ring[0].As<int>(), ring[1].As<int>(), yaw, -Base::kRingSpacing});
        if (ring.Items().size() > 3)
            level.AddBoost({GemKind(), kUp * (height + kGemHeight), Euler(0, yaw + ring[3].As<float>(), 0)});
    }
    return level;
}

// The result of OneOf is cast straight to MissionRewardType, so its list of names has to agree
// with that enum. Only nameKey may be left out.
MissionPtr ReadMission(const Data& data) {
    return std::make_shared<Mission>(Mission{
        .unlockedAtLevel = data["level"].As<int>(),
        .missionName = data["name"].As<std::string>(),
        .nameKey = data.Get<std::string>("nameKey", ""),
        .rewardType = MissionRewardType(data["reward"].OneOf({"Shield", "Fever", "MidasHand"})),
        .rewardQuantity = data["quantity"].As<int>(),
        .levelAsset = ReadCourse(data),
        .levelEndPlatformTemplate = {"EndPlatform", EndPlatform},
        .missionUIVisual = Sprite::Named("icons/" + data["picture"].As<std::string>()),
        .uniqueID = data["id"].As<int>(),
    });
}

} // namespace

Template MissionGem() {
    return {"MissionGem", [](Node root) {
                const Node pickup = pickups::Floating(root, "Gem", SharedMesh("Gem", Gem), palette::kMint);
                auto& gem = pickup.Add<MissionPickUp>();
                pickup.Add<AudioSource>("coin");
                gem.container = pickup.Find("Model");
                gem.fx = pickup.Find("Sparkle").Inactive();
                // The sparkle is inactive until needed, so activating it is what plays it.
                gem.fx->Get<ParticleSystem>()->emitter.playsOnEnable = true;
            }};
}

MissionsDatas ReadMissions() {
    const Data table = Data::Load("missions.json");
    MissionsDatas missions;
    for (const Data& mission : table["missions"].Items())
        missions.allMissions.push_back(ReadMission(mission));
    // Has the same format as the others but stays out of allMissions.
    missions.debugMission = ReadMission(table["debug"]);
    return missions;
}

} // namespace quarn
