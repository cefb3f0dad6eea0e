/*
 * Builds the win panel's trophy road and the chest screens, and wires both to TrophiesRoadManager.
 * A chest is a solid model in a studio of its own, whose camera draws into a sprite that the flat
 * screen shows as a picture. AddTrophyRoad makes the banner first, then one or two screens, and
 * the buttons last, because these are stored in the records that the screens fill. The banner, the
 * screens, the studios and the buttons all start switched off.
 */
#include "content/skins/Skins.h"

#include "content/props/Chest.h"
#include "content/props/Props.h"
#include "content/screens/Motion.h"
#include "content/style/Style.h"
#include "framework/config/RemoteConfigsLoader.h"
#include "framework/prefs/Constants.h"
#include "gameplay/tower/TowerLock.h"
#include "rewards/trophyroad/TrophiesRoadManager.h"

namespace quarn {
namespace {

using namespace palette;

constexpr int kChestScreenOrder = 105;
constexpr float kStepPitch = 150, kChestScale = 4.6f;
constexpr float kPictureHeight = 190;

// What sets one chest screen apart from another. The name also goes to the studio, so
// "GoldenChest" gets a "GoldenChestStudio".
struct ChestLook {
    const char* name;
    ChestColors chest;
    Color top, bottom;
};
// The empty braces leave the chest in the default colours of ChestColors.
const ChestLook kNormal{"Chest", {}, kNight, kDusk};
const ChestLook kGolden{"GoldenChest", {kCoin, kPaper}, Color::Hex(0x6B2A1F), Color::Hex(0xE08A2E)};

Ref<NewTrophyRoadArrowHop> RoadBanner(Node winPanel) {
    using Constants::ABTests::TrophyRoad::c_POINT_COUNT;
    const Node banner =
        Plate(winPanel, kInk.WithAlpha(0.6f), 60).Named("TrophyRoad").Size(960, 270).At(0, -250).Inactive();
    auto& hop = banner.Add<NewTrophyRoadArrowHop>();
    hop.stepMovingTime = 0.3f;
    hop.stepUpAmplitude = 50;
    // Reaches from the middle of the first stop to the middle of the last.
    Pill(banner, kMuted).Size(kStepPitch * c_POINT_COUNT, 16).At(0, -55);
    // One stop more than there are points, since the chest stands at the end.
    for (int i = 0; i <= c_POINT_COUNT; ++i) {
        // Centres the stops on the banner. With a count of 4 they stand at -300, -150, 0, 150 and
        // 300. Dividing by 2.f keeps the half that an odd count needs: 3 starts at -225.
        const float x = kStepPitch * (float(i) - c_POINT_COUNT / 2.f);
        (i < c_POINT_COUNT ? Circle(banner, 56, kPaper) : Icon(banner, "chest", 140)).At(x, -55);
        // Steps are added from left to right, so an index into them is also the number of points
        // gained.
        hop.steps.push_back(banner.Child("Step").At(x, 55));
    }
    hop.arrowPivot = Icon(banner, "arrow_down", 92).Tint(kGold);
    return hop;
}

/// In the middle of its studio's picture, with room above for what comes out.
Node StagedChest(Node set, std::string name, const ChestLook& look) {
    // The shaking in Chests sets the whole rotation anew and repeats this 18, so change both
    // together.
    const Node holder = set.Child(std::move(name)).At(0, -3.6f).Turned({0, 18, 0});
    Chest(holder, look.chest).Scaled(kChestScale);
    return holder;
}

void Chests(Node scene, const Sprite& picture, ChestScreen& parts, const ChestLook& look) {
    const Node set = OpenStudio(scene, fmt::format("{}Studio", look.name), picture, {0, 7, -20}).set;
    // The camera is a child of the set, so it goes off and on with it.
    parts.ChestVisualParent = set.Inactive();
    parts.ChestVisualClosed = Looping(StagedChest(set, "Closed", look), 1.4f, [](Object& chest, float t) {
        // Over the first half of the loop the chest rocks twice, ever more weakly, and then rests.
        // At t = 1/16 it leans 5 * 1 * 0.875, about 4.4 degrees, and from t = 0.5 on the max holds
        // it at 0.
        chest.SetLocalEuler({0, 18, 5 * std::sin(t * 8 * kPi) * std::max(1 - 2 * t, 0.f)});
    });

    // Stands exactly where the closed chest does, so the two are meant to be shown in turn.
    const Node opened = StagedChest(set, "Opened", look).Inactive();
    const auto lift = [](Object& hinge, float t) {
        // OutBack runs past its end before it settles, so the lid swings beyond 115 degrees and
        // falls back to it.
        hinge.SetLocalEuler({115 * Evaluate(Ease::OutBack, t), 0, 0});
    };
    // The chest is the holder's first child, as StagedChest puts nothing before it.
    Node(opened->Child(0))
        .Find("Hinge")
        .Add<Animator>()
        .AddState(
            {.name = "Open", .seconds = Constants::ABTests::Animations::c_CHEST_OPEN_DURATION, .pose = lift});
    opened.Add<AudioSource>("chest_open").playsOnEnable = true;
    opened.Add<HappyChestRoadLightManager>().directionallight = PlainMaterial("Lit");
    parts.ChestVisualOpenned = opened;
    // Above the chest and nearer to the camera, which looks from negative z. It hangs on the set,
    // not on the opened chest, and so takes neither its turn nor its scale.
    parts.SkinParent = set.Child("Prize").At(0, 2.6f, -2.5f).Turned({12, 0, 0});
    parts.SkinScaleMultiplier = 0.6f;
}

ChestScreen Screen(Node scene, Node canvas, const ChestLook& look) {
    ChestScreen parts;
    const Node screen = FullScreen(canvas, look.name).Inactive();
    parts.root = screen;
    screen.Add<TowerLock>();
    screen.Add<AudioSource>("chime").playsOnEnable = true;
    Backdrop(screen, look.top, look.bottom);
    Sunburst(screen).At(0, 60);
    Ribbon(screen, Tr("TR_TITLE"), kOrange).At(0, 740);
    // One sprite joins the two halves of the screen: the image below shows it, and the studio's
    // camera draws into it.
    const Sprite picture = BlankPicture(560);
    Picture(screen).Size(1000).At(0, kPictureHeight).Get<Image>().sprite = picture;
    Chests(scene, picture, parts, look);

    // All that sounds or bursts on being enabled is gathered here, so that switching on this one
    // node sets it off.
    const Node fx = screen.Child("FX").Inactive();
    parts.FX = fx;
    fx.Add<AudioSource>("reward").playsOnEnable = true;
    Particles(fx, "Clouds",
              {.sprite = Sprite::Named("shapes/cloud"),
               .burst = 14,
               .playsOnEnable = true,
               .radius = 150,
               .lifetime = {0.5f, 0.8f},
               .speed = {200, 500},
               .size = {260, 420},
               .sizeOverLife = {{0, 1}, {1, 0}}});
    ConfettiBurst(fx);
    tween::Scale(Icon(fx, "coins", 440).At(0, 80), 1.08f, 0.5f).Loops(kForever, Loop::Yoyo);

    const Node count = CoinLabel(screen, "00", 130).At(0, -400).Inactive();
    parts.CoinPanel = count.Add<TrophyRoadCoinPanel>();
    // The label and the panel sit on the same node.
    parts.CoinPanel->text = count;
    return parts;
}

/// Both screens have the same ones, so they lie over either.
void Buttons(Node canvas, TrophiesRoadManager& road) {
    ChestScreen& parts = road.newChestScreen;
    // There are two places for four buttons: Claim and ShopButton share the upper one, NoThanks
    // and NextButton the lower. Show one pair at a time.
    const auto first = [](Node button) { return button.Size(720, 172).At(0, -470).Inactive(); };
    const auto second = [](Node button) { return button.At(0, -670).Inactive(); };
    parts.Claim =
        first(VideoButton(canvas, "WatchForChest", Tr("TR_CLAIM"))).OnClick({road, [&road] {
                                                                                 road.OpenChest(true);
                                                                             }});
    // Leads to the same OpenChest as the button above, which passes true where this passes false.
    parts.NoThanks =
        second(TextButton(canvas, "NoThanks", Tr("TR_JUST_COINS"))).OnClick({road, [&road] {
                                                                                 road.OpenChest(false);
                                                                             }});
    parts.ShopButton = first(PrimaryButton(canvas, "Equip", Tr("TR_EQUIP")))
                           .OnClick({road, &TrophiesRoadManager::EquipSkin});
    parts.NextButton = second(TextButton(canvas, "Continue", Tr("WIN_CONTINUE")))
                           .OnClick({road, &TrophiesRoadManager::OnNextClicked});
    // Must follow the making of the golden screen, whose record is assigned whole and would wipe
    // this out.
    road.goldenChestScreen.Claim = parts.Claim;
}

} // namespace

void AddTrophyRoad(const Stage& stage) {
    const Node root = stage.scene.Child("TrophyRoad");
    auto& road = root.Add<TrophiesRoadManager>();
    road.m_BaseCanvas = stage.scene.Find("Screens");
    // The screens and their win panel must already be in the scene, since both are looked up by
    // path.
    road.newTrophyRoad = RoadBanner(stage.scene.Find("Screens/WinPanel"));

    const Node canvas = CanvasLayer(root, "ChestScreens", kChestScreenOrder);
    road.newChestScreen = Screen(root, canvas, kNormal);
    if (Remote::WyxChestRoadImprovementsConfig->GoldenChestRoad)
        road.goldenChestScreen = Screen(root, canvas, kGolden);
    Buttons(canvas, road);
}

} // namespace quarn
