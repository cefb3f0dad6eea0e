/*
 * Builds the won, missed and revive screens of a mission as node trees, and hands their parts to
 * the components that drive them. MissionEndScreens puts a single MissionLevelEndScreen on the
 * canvas and fills it from both Won and Missed; MissionReviveOffer does the same with a
 * MissionReviveScreen. The screens start inactive and their counts start blank, to be filled in
 * through the fields set here. Clicks go back to handlers on the same two components.
 */
#include "content/missions/Missions.h"

#include "content/boosters/Boosters.h"
#include "content/screens/Motion.h"
#include "content/style/Style.h"
#include "meta/missions/MissionLevelScreenManager.h"
#include "meta/missions/MissionScreens.h"

namespace quarn {
namespace {

using namespace palette;

// Shared by the halo, the dials, the sunburst and the prizes of the won and missed screens, so
// that they stay centred on each other when it changes.
constexpr float kPrizeHeight = 230;

// A null sound makes a silent screen, as for the revive offer. Otherwise the sound plays on
// enable, so activating the screen is all it takes to hear it.
Node Screen(Node canvas, std::string name, const char* sound) {
    const Node screen = FullScreen(canvas, std::move(name)).Inactive();
    if (sound) Sound(screen, sound).Get<AudioSource>().playsOnEnable = true;
    return screen;
}

/// A gem, and the label beside it for a count.
Node GemCount(Node parent, float y) {
    const Node pill = Pill(parent, kWhite.WithAlpha(0.14f)).Size(440, 130).At(0, y);
    Icon(pill, "gem", 100).At(-130, 0);
    // The label is returned, not the pill, so that callers can store it straight into their text
    // field.
    return OutlinedLabel(pill, "", 80).Size(260, 110).At(60, 0);
}

void Won(Node canvas, MissionLevelEndScreen& end) {
    const Node screen = Screen(canvas, "MissionWon", "win");
    end.infosObject = screen;
    Backdrop(screen);
    Sunburst(screen, 1200).At(0, kPrizeHeight);
    Confetti(screen);
    Ribbon(screen, Tr("MISSION_WON"), kGo).Width(900).At(0, 650);

    const Node halo = Circle(screen, 490).At(0, kPrizeHeight);
    end.gradientUI = halo.Add<Gradient>();
    end.gradientUI->from = kGold;
    end.gradientUI->to = kRose;
    // Find keeps the moving part of each dial. The outline is 30 wider than the filler, which
    // leaves a rim of 15 showing all round.
    end.fillerOutline = Dial(screen, 560, 0, kWhite.WithAlpha(0.5f)).At(0, kPrizeHeight).Find("Fill");
    end.filler = Dial(screen, 530, 0, kGold).At(0, kPrizeHeight).Find("Fill");
    // A quarter of the way through the angle is 90 degrees, and 360 looks the same as 0, so the
    // loop closes without a jump. Holding end by reference works because it lives on the canvas
    // above this screen.
    Looping(halo, 3, [&end](Object&, float t) { end.UpdateGradientAngle(360 * t); });
    // Fills fast and then settles: halfway through the 0.8 seconds, OutCubic already gives 0.875.
    screen.Add<Animator>().AddState({.name = "Fill", .seconds = 0.8f, .pose = [&end](Object&, float t) {
                                         end.UpdateFillers(Evaluate(Ease::OutCubic, t));
                                     }});

    // The title hangs under its prize, so the two show and hide together. From 230, an offset of
    // -540 puts it at -310, between the quantity at -160 and the button at -560.
    end.rewardsObjects = EachReward([&](const BoosterLook& look) {
        const Node prize = BoosterBubble(screen, look, 440).At(0, kPrizeHeight);
        Title(prize, Tr(look.nameKey), 84).Size(900, 120).At(0, -540);
        return prize;
    });
    end.quantityText = Title(screen, "", 150).Tint(kGold).At(0, -160);
    end.continueButton = PrimaryButton(screen, "Continue", Tr("WIN_CONTINUE"))
                             .At(0, -560)
                             .OnClick({end, &MissionLevelEndScreen::ContinueButtonClicked});
}

/// The prize, in shadow but for the share that was earned.
Node PartOfPrize(Node screen, const BoosterLook& look) {
    // The dark circle and the coloured one have the same size, so the fill covers the shadow
    // exactly as it rises. Only the prize is returned, so the filled image has to be reached
    // through its children.
    const Node prize = Circle(screen, 440, kInk.Darker(0.3f)).At(0, kPrizeHeight);
    auto& earned = Circle(prize, 440, look.color).Get<Image>();
    earned.type = Image::Type::Filled;
    earned.fill = Image::Fill::FromBottom;
    // Starts wholly in shadow; 0.25 would colour the lowest quarter.
    earned.fillAmount = 0;
    Icon(prize, look.icon, 280).Tint(kWhite.WithAlpha(0.85f));
    return prize;
}

// Fills the same component as Won but other fields of it, so the order in which the two are built
// does not matter.
void Missed(Node canvas, MissionLevelEndScreen& end) {
    const Node screen = Screen(canvas, "MissionMissed", "denied");
    end.missedPickupScene = screen;
    Backdrop(screen, kInk, kNight);
    Ribbon(screen, Tr("MISSION_MISSED"), kOrange).Width(820).At(0, 650);
    end.rewardsFailedObjects = EachReward([&](const BoosterLook& look) { return PartOfPrize(screen, look); });

    // The texts and both buttons have a parent of their own, so that they can be hidden while the
    // ribbon and the prize stay.
    const Node infos = FullScreen(screen, "Infos");
    end.missedInfosObject = infos;
    end.percentText = Title(infos, "", 84).At(0, -80);
    end.missedText = GemCount(infos, -230);
    VideoButton(infos, "CompleteMission", Tr("MISSION_COMPLETE_ANYWAY"))
        .Size(760, 176)
        .At(0, -460)
        .OnClick({end, &MissionLevelEndScreen::GetMissingPickupsRV});
    TextButton(infos, "NoThanks", Tr("CHEST_ROOM_NO_THANKS"))
        .At(0, -650)
        .OnClick({end, &MissionLevelEndScreen::ContinueOnFailButtonClicked});
}

} // namespace

// The component sits on the canvas and not on a screen, so hiding either screen does not disable
// it.
void MissionEndScreens(Node canvas, MissionLevelScreenManager& level) {
    auto& end = canvas.Add<MissionLevelEndScreen>();
    level.levelEndScreen = end;
    Won(canvas, end);
    Missed(canvas, end);
}

void MissionReviveOffer(Node canvas, MissionLevelScreenManager& level) {
    auto& revive = canvas.Add<MissionReviveScreen>();
    level.reviveScreen = revive;
    const Node screen = Screen(canvas, "MissionRevive", nullptr);
    revive.reviveScreenParent = screen;

    Dimmer(screen, 0.86f);
    Ribbon(screen, Tr("REVIVE_TITLE"), kDanger).At(0, 660);
    OutlinedLabel(screen, Tr("MISSION_KEEP_GEMS"), 58).Size(940, 90).At(0, 490);
    Sunburst(screen, 760).At(0, 180);
    revive.rewardsObjects =
        EachReward([&](const BoosterLook& look) { return BoosterBubble(screen, look, 340).At(0, 180); });
    revive.currentPickupsQuantityText = GemCount(screen, -130);
    VideoButton(screen, "Revive", Tr("REVIVE_BUTTON"))
        .Size(680, 176)
        .At(0, -390)
        .OnClick({revive, &MissionReviveScreen::ReviveRV});
    ColorButton(screen, "Restart", kSky, Tr("REVIVE_RESTART"), "restart")
        .Size(580, 148)
        .At(0, -600)
        .OnClick({revive, &MissionReviveScreen::ContinueClicked});
}

} // namespace quarn
