/*
 * Builds one level's place on the map: a deck on a footing, with its number, stars, decor and a
 * chest islet, and with bonus and boss platforms when the exotic schedule has any. LevelPlatform
 * makes the root, its collider and its SagaMapLevelObject first, then a body at the waterline, and
 * passes both to the helpers. They build the nodes and store them in the component's fields, where
 * the map's logic finds them. Many of those nodes start inactive, and the platform starts in its
 * locked material.
 */
#include "content/map/Islets.h"
#include "content/map/MapContent.h"
#include "content/props/Chest.h"
#include "content/props/Props.h"
#include "content/race/Races.h"
#include "framework/config/RemoteConfigsLoader.h"
#include "meta/exotic/SagaMapLevelObjectDumb.h"
#include "meta/map/SagaMapChestTweens.h"
#include "meta/map/SagaMapLevelObject.h"
#include "meta/map/SagaMapMotion.h"

namespace quarn {
namespace {

using namespace palette;

// From here on, heights count from the waterline.
constexpr float kRadius = 0.6f, kDeck = chart::kDeckLevel - chart::kSeaLevel;
// The deck's top is at kDeck, 0.5 above the water, so its underside is at 0.2.
constexpr float kDeckThickness = 0.3f;

// The name alone is the key, not the colours, so each set of colours needs a name of its own.
// SelectedDeck relies on this to give level and side platforms the same gold.
MaterialPtr DeckMaterial(const std::string& name, std::uint32_t shade, std::uint32_t light,
                         std::uint32_t shine) {
    return resources::Shared("Map/" + name, [=] {
        const MaterialPtr material = Material::Create("Toon");
        material->SetColor("_ColorMain", Color::Hex(shade))
            .SetColor("_MidColor", Color::Hex(light))
            .SetColor("_SpecColor", Color::Hex(shine));
        return material;
    });
}

Mesh DeckModel() {
    return shapes::Cylinder(kRadius, kDeckThickness, 0.06f, 24).Moved({0, kDeck - kDeckThickness / 2, 0});
}

/// A quarter of a collar at the waterline; its hidden faces are left out.
Mesh RingPieceModel() {
    // The collar is made whole, with 20 segments, and cut down to the quarter where x and z are
    // positive. All its vertices are kept, the unused ones too, so that the indices copied below
    // stay right without renumbering.
    const Vec2 profile[] = {{0.65f, 0}, {0.63f, 0.11f}, {0.47f, 0.13f}};
    Mesh collar = shapes::Lathe(profile, 20), quarter{.vertices = collar.vertices};
    for (std::size_t i = 0; i < collar.indices.size(); i += 3) {
        const auto corners = std::span(collar.indices).subspan(i, 3);
        Vec3 sum{0};
        for (const auto corner : corners) sum += collar.vertices[corner].position;
        // The sum of three corners has the same signs as their middle, so there is no need to
        // divide by 3. Testing the middle puts a triangle that touches an axis on one side of it.
        if (sum.x > 0 && sum.z > 0)
            quarter.indices.insert(quarter.indices.end(), corners.begin(), corners.end());
    }
    return quarter;
}

Mesh PadlockModel() {
    using namespace shapes;
    // A closed diamond round the radius 0.1: the last point repeats the first, so the lathe makes
    // a full ring. Stood upright at 0.3, the ring has its lower part hidden in the lock's body,
    // whose top is at 0.28, and what shows is the shackle.
    const Vec2 section[] = {{0.1f, -0.035f}, {0.135f, 0}, {0.1f, 0.035f}, {0.065f, 0}, {0.1f, -0.035f}};
    const Mesh shackle = Lathe(section, 10).Turned({90, 0, 0}).Moved({0, 0.3f, 0});
    // The body's front is at -0.075. The keyhole lies 0.005 before it, so that the two surfaces do
    // not fight for the same depth.
    const Mesh keyhole = Disc(0.04f, 8).Turned({-90, 0, 0}).Moved({0, 0.17f, -0.08f}) +
                         Quad({0.035f, 0.1f}).Moved({0, 0.115f, -0.08f});
    return Box({0.34f, 0.28f, 0.15f}, 0.04f).Moved({0, 0.14f, 0}).Painted(kSoftInk) +
           shackle.Painted(kSoftInk.Lighter(0.15f)) + keyhole.Painted(kPaper);
}

/// Stepping stones to the next platform, for one that stands on the right.
Mesh TrailModel() {
    // Platforms alternate sides, so the next one is 2 * kSway = 1.28 to the left and kSpacing = 2
    // ahead. A stone at 0.54 of the way is at x = -0.69, z = 1.08. MirroredOnLeft is there for
    // platforms on the other side.
    Mesh trail;
    for (const float along : {0.34f, 0.44f, 0.54f, 0.64f, 0.74f})
        trail += Disc(0.06f, 8).Moved({-2 * chart::kSway * along, 0.02f, chart::kSpacing * along});
    return trail;
}

void Footing(Node body) {
    Prop(body, "Footing", [] {
        // Reaches 0.21, just into the deck, whose underside is at 0.2, so no slit shows between
        // them.
        const Vec2 profile[] = {{0.52f, 0}, {0.47f, 0.21f}};
        return shapes::Lathe(profile, 12).Painted(kPaper);
    });
}

MaterialPtr SelectedDeck() {
    return DeckMaterial("Selected", 0xD97800, 0xFFB716, 0xFFF09A);
}

void Deck(Node body, SagaMapLevelObject& platform) {
    platform.lockedMat = DeckMaterial("Locked", 0x7F74BA, 0xB9B0E2, 0xEAE5FC);
    platform.unlockedMat = DeckMaterial("Unlocked", 0x0C8590, 0x22C4B4, 0x9BFCE6);
    platform.selectedMat = SelectedDeck();
    platform.meshRenderer = Solid(body, "Deck", SharedMesh("Deck", DeckModel), platform.lockedMat);
    Footing(body);
    // Both pieces have the same mesh and place, and differ in colour and in their order in the
    // list: paper first, then rose.
    for (const Color color : {kPaper, kRose})
        platform.quarnPlatforms.push_back(Prop(body, "RingPiece", RingPieceModel).Tint(color));
    platform.padLock = Prop(body, "Padlock", PadlockModel).At(0, kDeck, -0.1f).Turned({22, 0, 0});
    Prop(body, "Trail", TrailModel).Add<MirroredOnLeft>();
    Foam(body, kRadius);
}

// Hangs 0.14 in front of the deck's edge, on the camera's side, and leans by the camera's own
// pitch, so that the digits are seen face on.
Ref<WorldText> Number(Node body) {
    auto& number = body.Child("Number")
                       .At(0, kDeck - 0.06f, -kRadius - 0.14f)
                       .Turned({chart::kPitch, 0, 0})
                       .Add<WorldText>();
    number.style = {.size = 0.36f, .minSize = 0.1f, .outline = 0.034f, .outlineColor = kInk, .drop = 0.026f};
    number.box = {1.15f, 0};
    number.sortOrder = chart::kNumbers;
    // The ball bounces up before the numbers of the levels ahead: they stay over it, to be read.
    number.material = resources::Shared("Map/Number", [] { return Material::Create("Label"); });
    return number;
}

// Serves levels and side platforms alike. The stars are added from left to right, so their index
// in the list follows their place; they start hidden.
void Feedbacks(Node body, SagaMapLevelObject& platform) {
    auto& feedbacks = platform.object.Add<LevelPlatformSelectedFeedbacks>();
    platform.levelPlatformSelectedFeedbacks = feedbacks;
    const Node stars = body.Child("Stars").At(0, kDeck + 0.3f, kRadius);
    platform.starsParent = stars;
    for (const float x : {-0.32f, 0.f, 0.32f})
        feedbacks.stars.push_back(WorldSprite(stars, "Star", "icons/star", 0.3f).At(x, 0).Inactive());
    feedbacks.levelSelectFX = Particles(body, "Selected",
                                        {.sprite = Sprite::Named("fx/star"),
                                         .burst = 16,
                                         .shape = Emitter::Shape::Ring,
                                         .radius = kRadius,
                                         .lifetime = {0.45f, 0.7f},
                                         .speed = {1.2f, 2},
                                         .size = {0.14f, 0.26f},
                                         .spin = {-200, 200},
                                         .colors = {kWhite, kGold},
                                         .sizeOverLife = {{0, 1}, {1, 0}},
                                         .gravity = {0, 2, 0},
                                         .drag = 3})
                                  .At(0, kDeck);
}

// The rays turn to the camera by themselves, since the chest stands at an angle on its islet.
Node OpeningChest(Node stand) {
    const Node chest = Chest(stand).Named("Opening").Inactive();
    AddOpening(chest, chest).RayContainer->Add<FacesMapCamera>();
    return chest;
}

void ChestIslet(Node body, SagaMapLevelObject& platform) {
    // The chest road sets the islet's height, to what it already is here.
    constexpr float kHeight = SagaMapLevelObject::kChestRoadHeight;
    // The two heights cancel out: the islet stands at the waterline, yet its local height is
    // kHeight.
    const Node islet = body.Child("ChestSite")
                           .At(0, -kHeight)
                           .Child("ChestIslet")
                           .At(1.5f, kHeight, -0.1f)
                           .Turned({0, 25, 0})
                           .Inactive();
    platform.chestPlatform = islet;
    Foam(Prop(islet, "Sandbank", islets::Sandbank).Scaled(0.9f), 0.52f);

    // Three chests share the stand, for closed, opening and opened. Only the closed one starts
    // active, and the islet that holds them is itself inactive.
    const Node stand = islet.Child("Stand").At(0, 0.08f).Scaled(0.58f);
    platform.chestClosed = Chest(stand).Named("Closed").Add<SagaMapChestTween>().object;
    platform.chestOpenAnim = OpeningChest(stand);
    const Node opened = Chest(stand).Named("Opened").Inactive();
    // The lid takes the angle from the opening tween, so that the opened chest matches where the
    // tween leaves off.
    opened.Find("Hinge").Turned(SagaMapChestOpenningTween::kOpenLid);
    platform.chestOpenned = opened;
}

/// The platform of a bonus or a boss level, under a sign that says which. Like a level's own, its origin is
/// at the rig's height.
Node SidePlatform(Node parent, std::string name, std::string_view sign, MaterialPtr deck) {
    constexpr float kShrunk = 0.72f;
    // Without the chest road, a chest stands beside the same levels.
    const Vec2 site =
        Remote::WyxChestRoadImprovementsConfig->Enabled ? Vec2{1.45f, -0.2f} : Vec2{2.1f, -0.85f};
    // The parent is a level's body, which is raised to the waterline; taking kSeaLevel off again
    // brings the origin back to the rig's height.
    const Node root = parent.Child(std::move(name)).At(site.x, -chart::kSeaLevel, site.y).Inactive();
    // Reaches from the waterline, 0.5, up to 1.7, so that a tap on the sign counts as well as one
    // on the deck.
    root.Add<Collider>(Shape::Box({1, 1.2f, 1}, kUp * (chart::kSeaLevel + 0.6f)), true);
    auto& platform = root.Add<SagaMapLevelObjectDumb>();

    // Shrunk across but not in height: the deck's top stays at kDeckLevel, where the padlock is
    // placed from the root.
    const Node body = root.Child("Body").At(0, chart::kSeaLevel).Scaled({kShrunk, 1, kShrunk});
    // Selected, it turns gold as a level's platform does; its sign still says which kind it is.
    platform.lockedMat = platform.unlockedMat = deck;
    platform.selectedMat = SelectedDeck();
    // The deck's material is moved only here, after the two fields above have taken their copies.
    platform.meshRenderer = Solid(body, "Deck", SharedMesh("Deck", DeckModel), std::move(deck));
    Footing(body);
    Foam(body, kRadius);
    Feedbacks(body, platform);
    platform.padLock =
        Prop(root, "Padlock", PadlockModel).At(0, chart::kDeckLevel, -0.2f).Turned({22, 0, 0}).Scaled(0.8f);
    WorldSprite(root, "Sign", sign, 0.55f)
        .At(0, chart::kDeckLevel + 0.36f, 0.3f)
        .Turned({chart::kPitch, 0, 0});
    return root;
}

} // namespace

Ref<SagaMapLevelObject> LevelPlatform(Node parent, Vec3 position) {
    const Node root = parent.Child("Level").At(position);
    // The box is 0.6 high round 0.75, from just under the waterline to just over the deck, and its
    // half width of 0.66 takes in the collar too.
    root.Add<Collider>(
        Shape::Box({2.2f * kRadius, kDeck + 0.1f, 2.2f * kRadius}, kUp * (chart::kSeaLevel + kDeck / 2)),
        true);
    auto& platform = root.Add<SagaMapLevelObject>();

    // What hangs from the body counts its height from the water, while the root stays at the rig's
    // height.
    const Node body = root.Child("Body").At(0, chart::kSeaLevel);
    body.Add<SurfacesInView>();
    Deck(body, platform);
    platform.levelNumberText = Number(body);
    platform.visualParent = DecorChoices(body, {2.5f, 0, 0.9f});
    Feedbacks(body, platform);
    ChestIslet(body, platform);
    AddRaceLines(body, platform, kDeck);
    // With an empty schedule neither platform is built and both fields stay as they were. When
    // built, both stand on one site and start inactive.
    if (!ExoticSchedule().IsEmpty()) {
        platform.bonusLevelPlatform = SidePlatform(body, "BonusLevel", "icons/gem",
                                                   DeckMaterial("Bonus", 0x5A2FD1, 0x8A5CFF, 0xD2BFFF));
        platform.bossLevelPlatform = SidePlatform(body, "BossLevel", "icons/skull",
                                                  DeckMaterial("Boss", 0xA8143E, 0xE52D55, 0xFF9AAB));
    }
    return platform;
}

} // namespace quarn
