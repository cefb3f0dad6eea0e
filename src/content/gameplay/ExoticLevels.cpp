/*
 * Builds what the player sees of bonus and boss levels, once for each of the two `Look` records.
 * The `ThemeManager`, which must already be in the scene, gets the theme lists and the ribbons; an
 * `ExoticLevelManager` gets the two offers, whose buttons call back into it; an
 * `ExoticLevelEndScreen` gets the two banners and their sound. Ribbons, offers and banners are all
 * handed over inactive, so showing them is left to those components.
 */
#include "content/gameplay/ExoticLevels.h"

#include "content/gameplay/Themes.h"
#include "content/screens/Motion.h"
#include "content/style/Style.h"
#include "gameplay/tower/TowerLock.h"
#include "meta/exotic/ExoticLevelManager.h"

namespace quarn {
namespace {

using namespace palette;

constexpr int kOffersOrder = 60;
/// Over the win screens.
constexpr int kBannersOrder = 11;

/// How one kind of level presents itself. Its texts' keys begin with `key`.
struct Look {
    // `name` goes into node names, such as "BonusOffer" and "PlayBonus", and `key` into text keys,
    // such as "BONUS_OFFER" and "BONUS_WON". A new look therefore needs its _LEVEL, _OFFER and
    // _WON texts.
    std::string name, key, icon;
    Color color;
};

const Look kBonus{"Bonus", "BONUS", "gem", kVideo}, kBoss{"Boss", "BOSS", "skull", kDanger};

// Scales the node from nothing to full size in 0.35 seconds; OutBack overshoots full size a little
// before it settles. Returns the same node, so that calls can be chained.
Node SpringsUp(Node node) {
    const auto pose = [](Object& object, float t) { object.SetLocalScale(Evaluate(Ease::OutBack, t)); };
    node.Add<Animator>().AddState({.name = "Appear", .seconds = 0.35f, .pose = pose});
    return node;
}

Node LevelRibbon(Node topBar, const Look& look) {
    // At 0.8 of 720 the ribbon is 576 wide, which keeps it within the 700 of the top bar.
    const Node ribbon = Ribbon(topBar, Tr(look.key + "_LEVEL"), look.color).Width(720).Scaled(0.8f);
    return ribbon.Named(look.name + "Ribbon").At(0, 10).Inactive();
}

Node Offer(Node canvas, const Look& look, Action play, Action decline) {
    const Node popup = FullScreen(canvas, look.name + "Offer");
    popup.Add<TowerLock>();
    Dimmer(popup);
    popup.Add<AudioSource>("chime").playsOnEnable = true;
    const Node panel = Panel(popup, 860, 1170);
    Ribbon(panel, Tr(look.key + "_LEVEL"), look.color).Width(760).Top(-70);

    const Node stage = Plate(panel, kNight, 48).Size(740, 420).Top(130);
    Sunburst(stage, 410, look.color.Lighter(0.3f).WithAlpha(0.7f));
    // Both sines are zero at t = 0 and t = 1, so the loop repeats without a jump. The icon leans 7
    // degrees each way once per round while it swells twice: at t = 0.125 it leans about 5 degrees
    // at scale 1.05.
    Looping(Icon(stage, look.icon, 270), 2.4f, [](Object& icon, float t) {
        icon.SetLocalEuler({0, 0, 7 * std::sin(t * 2 * kPi)});
        icon.SetLocalScale(1 + 0.05f * std::sin(t * 4 * kPi));
    });
    Sparkles(stage, 190);
    Paragraph(panel, Tr(look.key + "_OFFER")).Width(740).Top(575);
    // The ways in: only the free one, since no video is asked for before a bonus or a boss level.
    const Node waysIn = panel.Child(look.name + "PlayButtons").Fill();
    waysIn.Add<ExoticLevelRVButtonAB>().freeButton =
        PrimaryButton(waysIn, "Play" + look.name, Tr("EXOTIC_GO"))
            .Width(620)
            .Bottom(180)
            .OnClick(std::move(play));
    TextButton(panel, "NoThanks", Tr("EXOTIC_LATER")).Bottom(45).OnClick(std::move(decline));
    return popup.Inactive();
}

/// It stands where the win panel of an ordinary level names the level.
Node EndBanner(Node parent, const Look& look) {
    const Node banner = SpringsUp(parent.Child(look.name + "Banner").At(0, -385));
    const Node pill = Pill(banner, look.color).Size(800, 124);
    Icon(pill, look.icon, 150).Left(-20);
    OutlinedLabel(pill, Tr(look.key + "_WON"), 60).Size(610, 100).At(50, 0);
    // Switching the banner on does not by itself set off the confetti.
    ConfettiBurst(banner).Get<ParticleSystem>().emitter.playsOnEnable = false;
    return banner.Inactive();
}

} // namespace

void AddExoticLevels(const Stage& stage) {
    auto& themes = stage.scene.Find("ThemeManager").Get<ThemeManager>();
    // Set before the early return below, so that both theme lists are there even when no exotic
    // level is scheduled.
    themes.asmrThemes = Themes("bonus");
    themes.bossThemes = Themes("boss");
    // With an empty schedule there is no ribbon, offer, manager or banner, and the ribbon fields
    // of the `ThemeManager` stay as they were.
    if (ExoticSchedule().IsEmpty()) return;
    themes.asmrRibbon = LevelRibbon(stage.topBar, kBonus);
    themes.bossRibbon = LevelRibbon(stage.topBar, kBoss);

    const Node offers = CanvasLayer(stage.scene, "ExoticOffers", kOffersOrder);
    auto& manager = offers.Add<ExoticLevelManager>();
    // Both offers are declined in the same way, so each gets a copy of this one action.
    const Action decline{manager, &ExoticLevelManager::ContinueClicked};
    manager.bonusLevelPopup =
        Offer(offers, kBonus, {manager, &ExoticLevelManager::PlayBonusClicked}, decline);
    manager.bossLevelPopup = Offer(offers, kBoss, {manager, &ExoticLevelManager::PlayBossClicked}, decline);

    const Node banners = CanvasLayer(stage.scene, "ExoticBanners", kBannersOrder);
    auto& ending = banners.Add<ExoticLevelEndScreen>();
    ending.bonusEndScreen = EndBanner(banners, kBonus);
    ending.bossEndScreen = EndBanner(banners, kBoss);
    ending.exoticLevelWonSound = Sound(banners, "fanfare");
}

} // namespace quarn
