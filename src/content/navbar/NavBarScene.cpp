#include "content/navbar/NavBarScene.h"

#include "content/kit/Banner.h"
#include "content/screens/Motion.h"
#include "content/style/Style.h"
#include "framework/flow/Arrival.h"
#include "meta/map/SagaMapButtons.h"
#include "meta/missions/MissionsTab.h"
#include "rewards/leagues/LeagueViews.h"
#include "ui/screens/navbar/BouncingBallSpriteTween.h"
#include "ui/screens/navbar/NavBarTabs.h"

namespace quarn {
namespace {

using namespace palette;

/// The bar is under the panels of the gameplay scene, and the cloud over everything of the game's own.
constexpr int kBarOrder = 100, kCloudOrder = 600;
/// Six tabs at this scale fill the narrowest screen.
constexpr float kTabScale = 1.12f;
constexpr float kLabelInset = 14;

/// Returns the tab's slot, an equal share of the row; deactivating that gives the share to the others.
Node Tab(Node row, std::string name, NavBarButtonType type, std::string_view icon, const Words& words) {
    const auto& look = NavBarLegacyGenericButton::kNormal;
    const Node slot = row.Child(name + "Slot").Size(0, kNavBarHeight).Flexible();
    const Node tab =
        Plate(slot, look.color, 28).Named(name + "Tab").Size(look.size.x, look.size.y).Scaled(kTabScale);
    // As light, the selected look glows and the normal one is not seen.
    tab.Get<Image>().material = Material::Create("Additive");
    auto& button = tab.Add<NavBarLegacyGenericButton>();
    button.buttonType = type;
    tab.OnClick({button, &NavBarLegacyGenericButton::ButtonPressed});
    Icon(tab, icon, 84).At(0, 21);
    // Narrower than the tab, so that a long word shrinks rather than meets its neighbours.
    Label(tab, words, 33).Tint(kWhite).Size(look.size.x - kLabelInset, 48).At(0, -46);
    return slot;
}

Node IconOf(Node slot) {
    return *slot->Child(0).Find("Icon");
}

void ChallengesTab(Node row, NavBarManager& manager, NavBarCanvasSwitcher& switcher) {
    const Node slot =
        Tab(row, "Missions", NavBarButtonType::Challenges, "flag", Tr("NAVBAR_MISSIONS")).Inactive();
    manager.missionNavBarButton = manager.object.Add<MissionNavBarButton>();
    manager.missionNavBarButton->challengesButton = slot;
    switcher.transparentCanvas_challengeButtonTransform = IconOf(slot);
    switcher.transparentCanvas_newChallengeAvailableObject = Badge(IconOf(slot)).Inactive();
}

void Tabs(Node bar, NavBarManager& manager, NavBarCanvasSwitcher& switcher) {
    using enum NavBarButtonType;
    auto& optional = manager.object.Add<NavBarButtonsManager>();
    const Node row = Row(bar, 0).Named("Tabs").Fill(12, 0, 12, 0);
    row.Add<Mask>(); // an unselected tab is taller than the bar
    row.Add<EvenTextSize>();

    const Node skins = Tab(row, "Skins", Skins, "bag", Tr("NAVBAR_SKINS"));
    auto& shop = skins.Find("SkinsTab").Add<SagaMapShopButton>();
    shop.doNotification = shop.isOnNavBar = true;
    shop.newSkinNotification = Badge(IconOf(skins)).Inactive();
    const Node play = Tab(row, "Play", Play, "go", Tr("NAVBAR_PLAY"));
    optional.HomeButtonObject = play;
    const Node map = Tab(row, "Map", Map, "pin", Tr("NAVBAR_MAP"));
    map.Find("MapTab").Add<SagaMapButton>();
    ChallengesTab(row, manager, switcher);
    const Node league = Tab(row, "League", League, "trophy", Tr("NAVBAR_LEAGUE"));
    optional.LeagueButtonObject = league;
    Badge(IconOf(league)).Add<LeagueNavbarNotif>().button = league;
    const Node soon = Tab(row, "Soon", Leaderboard, "lock", Tr("NAVBAR_SOON"));
    IconOf(soon).Tint(kMuted);
    soon.Get<NavBarLegacyGenericButton>().ChangeNavBarButtonVisualOnSelect = false;
    soon.Get<NavBarLegacyGenericButton>().lockedIcon = IconOf(soon);
    optional.ComingSoonButtonObject = soon;

    const Node video = Circle(IconOf(play), 48, kVideo).Named("VideoBadge").TopRight(-24, -8).Inactive();
    Icon(video, "video", 30);
    switcher.transparentCanvas_rvIcon = video;
    switcher.transparentCanvas_RaceOver =
        Icon(IconOf(play), "finish", 48).Named("RaceOverBadge").TopLeft(-30, -8).Inactive();
    manager.pressPlayIntro = PointingHand(CanvasLayer(play, "Hint", kBarOrder + 1)).Top(-170).Inactive();
}

void Bar(Node canvas, NavBarManager& manager, NavBarCanvasSwitcher& switcher) {
    const Node bar = canvas.Child("Bar").Height(kNavBarHeight).FillWidth().Bottom(-switcher.BottomOffset());
    auto& group = bar.Add<CanvasGroup>();
    group.interactable = false;
    switcher.transparentCanvas_navBarCanvas = group;
    switcher.transparentCanvas_rectTranform = bar;
    // Below its round corners the bar hides the whole width, so the scene is not drawn there. Its soft sides
    // lie just beyond the screen's.
    Image& plate = Plate(bar, kInk.Lighter(0.03f), 48).Fill(-4, -60, -4, 0).Get<Image>();
    plate.raycastTarget = true;
    plate.opaque = true;
    Tabs(bar, manager, switcher);
}

/// Wider than the widest screen, with billows down both sides.
Node Cloud(Node layer) {
    constexpr float kWidth = 1500, kBillow = 520;
    constexpr int kBillows = 8;
    const Color shade = Color::Hex(0xCFE6FF), white = Color::Hex(0xF7FBFF);
    const Node cloud = layer.Child("Cloud").Fill().Width(kWidth).At(2200, 0).Marked(canvas::Role::Panel);
    for (const auto& [color, bulge] : {std::pair{shade, 130.f}, {white, 0.f}})
        for (int i = 0; i <= kBillows; ++i)
            for (const float side : {-1.f, 1.f})
                Circle(cloud, kBillow + 70 * float(i % 3), color)
                    .Anchored({0.5f, (float(i) + bulge / 300) / kBillows})
                    .At(side * (kWidth / 2 + bulge + 50 * float(i % 2)), 0);
    Picture(cloud).Fill().Tint(white);
    for (const Vec3 puff :
         {Vec3{0.3f, 0.84f, 420}, {0.72f, 0.68f, 300}, {0.27f, 0.3f, 320}, {0.66f, 0.15f, 460}})
        Picture(cloud, "shapes/cloud").Size(puff.z).Tint(shade).Anchored(Vec2(puff));
    Icon(cloud, "ball", 220);
    return cloud;
}

void LoadingPicture(Node layer, NavBarManager& manager) {
    const Node loading = FullScreen(layer, "Loading");
    manager.loadingVisual = loading;
    Backdrop(loading);
    Pill(loading, kMint).Size(360, 56).At(0, -210);
    auto& bounce = Icon(loading, "ball", 170).At(0, -100).Add<BouncingBallSpriteTween>();
    bounce.bounceUpTime = 0.45f;
    manager.loadingAnimationTween = bounce;

    manager.lateralFade = Picture(loading).Named("LateralFade").Fill().Tint(kNight);
    manager.lateralFade->material = Material::Create("ScreenFade");
}

} // namespace

Node PointingHand(Node parent) {
    const Node holder = parent.Child("PointingHand").Size(190).Unarranged();
    const auto dip = [](Object& hand, float t) { hand.SetAnchoredPosition({0, 40 * std::sin(t * kPi)}); };
    Looping(Icon(holder, "hand", 190).Turned({0, 0, 180}), 0.7f, dip);
    return holder;
}

void BuildNavBarScene(Node scene) {
    const Node canvas = CanvasLayer(scene, "NavBar", kBarOrder);
    auto& switcher = canvas.Add<NavBarCanvasSwitcher>();
    auto& manager = canvas.Add<NavBarManager>();
    manager.canvasSwitcher = switcher;
    Bar(canvas, manager, switcher);

    const Node cover = CanvasLayer(canvas, "Cover", kCloudOrder);
    manager.transitionBlocker = Blocker(cover).Inactive();
    manager.cloudTransition = Cloud(cover);
    LoadingPicture(cover, manager);
    // Here, since news that waits for its turn may outlast the attempt in which it came.
    Banner(scene);
}

} // namespace quarn
