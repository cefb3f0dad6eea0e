/*
 * Builds the two screens of a promotion and wires them into their views. LeagueRewardRoom joins a
 * small 3D room, with its own camera, pedestal and effects, to a canvas with the banner, the coins
 * and the buttons. RankUpScreen is flat and has the parallax card at its centre. Both use
 * LeagueBanner, and parts that are not wanted at the start are built inactive.
 */
#include "content/kit/ParallaxCard.h"
#include "content/leagues/Leagues.h"
#include "content/props/Props.h"
#include "content/screens/Motion.h"
#include "content/style/Style.h"
#include "rewards/leagues/LeaguePromotion.h"
#include "rewards/trophyroad/TrophyRoadViews.h"

namespace quarn {
namespace {

using namespace palette;

/// Far out of the tower's sight.
const Vec3 kRoomSite{2000, 0, 0};

/// A league's name between two laurels.
struct Banner {
    Ref<Image> header, left, right;
    Ref<Text> name;
};

Banner LeagueBanner(Node screen) {
    const Node middle = screen.Child("Banner").At(0, 690);
    const Node left = Picture(middle).Size(210).At(-385, 20), right = Picture(middle).Size(210).At(385, 20);
    const Node header = Sliced(middle, "leagues/bronze_header", kWhite, 1.9f).Size(680, 182);
    // The right laurel is mirrored by a negative width, so the same sprite can serve on both
    // sides.
    return {header, left, right.Scaled({-1, 1, 1}), Title(header, "", 88).Size(500, 130).At(0, 8)};
}

Mesh Pedestal() {
    using namespace shapes;
    // The top face is at height 0, where the chest's platform stands: the slab is 0.2 high and
    // centred at -0.1. The shaft starts at its underside and runs down to -6.2.
    return Cylinder(0.95f, 0.2f, 0.06f).Moved({0, -0.1f, 0}) + Cylinder(0.75f, 6).Moved({0, -3.2f, 0}) +
           Cylinder(0.83f, 0.1f, 0.03f).Moved({0, -0.4f, 0});
}

Node Motes(Node room, std::string name, std::string_view sprite, Emitter emitter) {
    emitter.sprite = Sprite::Named(sprite);
    // These settings replace whatever the caller put in the emitter, so all motes loop and start
    // by themselves once enabled.
    emitter.loops = emitter.playsOnEnable = true;
    // Motes grow during the first quarter of their life and then shrink to nothing, so none pops
    // in or out.
    emitter.sizeOverLife = {{0, 0}, {0.25f, 1}, {1, 0}};
    return Particles(room, std::move(name), std::move(emitter));
}

void Effects(Node room, LeagueRewardPanel& view) {
    // At 1.5 a second with a life of 2 seconds, about three large glows overlap at a time.
    view.glowFx = Motes(room, "Glow", "fx/soft_dot",
                        {.additive = true, .rate = 1.5f, .lifetime = {2}, .speed = {0}, .size = {2.4f, 3}})
                      .At(0, 0.5f, 1.2f);
    view.shinesFx =
        Motes(room, "Shines", "shapes/sparkle",
              {.additive = true, .rate = 10, .radius = 1.5f, .speed = {0.1f}, .size = {0.2f, 0.4f}})
            .At(0, 0.9f);
    // Looping repeats the burst of 28. It starts inactive, and enabling it sets it off.
    view.fireworksFx = Motes(room, "Fireworks", "fx/star",
                             {.burst = 28,
                              .seconds = 1.25f,
                              .lifetime = {0.9f, 1.3f},
                              .speed = {2.5f, 4.5f},
                              .size = {0.16f, 0.3f},
                              .gravity = {0, -1.2f, 0},
                              .drag = 2})
                           .At(0, 1.9f, 1.5f)
                           .Inactive();
    // One full turn in 1.6 seconds; 360 degrees is the same as 0, so the loop has no seam.
    const Node orbit = Looping(room.Child("Orbit"), 1.6f, [](Object& self, float t) {
        self.SetLocalEuler({0, 360 * t, 0});
    });
    // The source stands 1.1 off the axis and is carried round by the orbit, while the upward
    // gravity lifts the motes, which draws a spiral round the pedestal.
    view.lightSpiralFx =
        Motes(orbit, "Spiral", "fx/disc",
              {.rate = 40, .lifetime = {2}, .speed = {0}, .size = {0.08f}, .gravity = {0, 0.9f, 0}})
            .At(1.1f, -0.1f);
}

void Room(Node room, LeagueRewardPanel& view) {
    auto& camera = room.Child("Camera").At(0, 2.7f, -6.4f).Turned({17, 0, 0}).Add<Camera>();
    camera.order = 1;
    camera.fieldOfView = 48;
    camera.narrowestAspect = 9.f / 16;
    // Ends the view shortly behind the room, while the tower is some 2000 away.
    camera.farPlane = 30;
    camera.skyTop = kNight.Darker(0.3f);
    camera.skyBottom = kNight;

    view.bgRenderer = WorldSprite(room, "Light", "shapes/glow", 6).At(0, 0.2f, 3);
    view.bgGradientLeft = WorldSprite(room, "LeftLight", "shapes/glow", 3.5f).At(-2.4f, -2.6f, 3);
    view.bgGradientRight = WorldSprite(room, "RightLight", "shapes/glow", 3.5f).At(2.4f, -2.6f, 3);
    // No material is given here, so the view has to put one on through pillarRenderer.
    view.pillarRenderer = Solid(room, "Pedestal", SharedMesh("LeaguePedestal", Pedestal), nullptr);
    view.chestPlatform = room.Child("ChestPlatform").Turned({0, 12, 0}).Scaled(1.25f);
    view.skinParent = room.Child("Skin").At(0, 2.3f, -0.6f).Scaled(0.105f);
    Effects(room, view);
}

} // namespace

LeagueRewardPanel& LeagueRewardRoom(Node root) {
    const Node panel = root.Child("Reward").Inactive();
    auto& view = panel.Add<LeagueRewardPanel>();
    // Starts with the panel, so the sound is heard whenever the panel is activated.
    panel.Add<AudioSource>("win").playsOnEnable = true;
    Room(panel.Child("Room").At(kRoomSite), view);

    const Node screen = CanvasLayer(panel, "Canvas", kPromotionOrder);
    // Comes first on the canvas, so it lies under the buttons and doesn't cover them.
    Blocker(screen);
    const Banner banner = LeagueBanner(screen);
    view.header = banner.header;
    view.leafLeft = banner.left;
    view.leafRight = banner.right;
    view.leagueName = banner.name;

    const Node purse = Pill(screen, kInk.WithAlpha(0.7f)).Size(620, 170).At(0, 600).Inactive();
    view.coinPanel = purse.Add<TrophyRoadCoinPanel>();
    view.coinPanel->text = CoinLabel(purse, "", 84);
    // Claim and equip share one place and one look. Equip starts hidden, and the claim button has
    // to go before it is shown.
    const auto mainButton = [&](std::string name, const char* key, void (LeagueRewardPanel::*press)()) {
        return PrimaryButton(screen, std::move(name), Tr(key)).At(0, -620).OnClick({view, press});
    };
    view.claimButton = mainButton("Claim", "LEAGUES_CLAIM", &LeagueRewardPanel::Claim);
    view.equipButton = mainButton("Equip", "LEAGUES_EQUIP", &LeagueRewardPanel::EquipSkin).Inactive();
    view.nextButton = TextButton(screen, "Continue", Tr("RANKING_CONTINUE"))
                          .At(0, -800)
                          .OnClick({view, &LeagueRewardPanel::CloseRewardPanel})
                          .Inactive();
    return view;
}

Node RankUpScreen(Node root) {
    const Node screen = CanvasLayer(root, "RankUp", kPromotionOrder).Inactive();
    auto& view = screen.Add<RankUpPanel>();
    Blocker(screen).Tint(kInk.Darker(0.5f));
    view.LeagueBg = Backdrop(screen, Color::Hex(0xA8A0C4), kWhite);
    // One parent for both kinds of confetti, so activating it sets off the whole party.
    const Node party = screen.Child("Party").Fill().Inactive();
    Confetti(party);
    ConfettiBurst(party);
    view.ParticlesFx = party;
    // Made after the party, so the card stands in front of the confetti.
    view.parallaxUIController = ParallaxCard(screen).At(0, 10);

    const Banner banner = LeagueBanner(screen);
    view.LeagueHeader = banner.header;
    view.LeafLeft = banner.left;
    view.LeafRight = banner.right;
    view.LeagueNameText = banner.name;
    const Node rankUp = Title(screen, Tr("LEAGUES_RANK_UP"), 130).At(0, -590).Inactive();
    // The chime sits on the title itself and sounds when the title is shown.
    rankUp.Add<AudioSource>("chime").playsOnEnable = true;
    view.RankUPtextGroup = rankUp;
    view.RankUpText = rankUp;
    // Only 60 above the other title, so the two would overlap if they were shown together.
    view.LeagueNametextGroup = Title(screen, Tr("LEAGUES_WELCOME"), 68).At(0, -530).Inactive();
    view.NextButton = PrimaryButton(screen, "Continue", Tr("WIN_CONTINUE"))
                          .At(0, -730)
                          .OnClick({view, &RankUpPanel::OnNextClicked});
    return screen;
}

} // namespace quarn
