/*
 * Builds the three pop-ups of a race: the invitation, the podium and the consolation. Each starts
 * from PopUp, hidden behind a dimmer, and gets a view component whose fields are filled with the
 * nodes it has to change. The two results share Result, which leaves the picture at the top to a
 * callback. Texts built empty here, such as the rivals' names and the reward, are left for the
 * views to fill.
 */
#include "content/profiles/Profiles.h"
#include "content/race/Races.h"
#include "content/screens/CoinFlyIn.h"
#include "content/screens/Motion.h"
#include "content/style/Style.h"
#include "framework/helpers/NumberText.h"
#include "gameplay/tower/TowerLock.h"
#include "meta/race/Race.h"
#include "meta/race/RacePopups.h"

namespace quarn {
namespace {

using namespace palette;

/// Panels stand this far above the middle, clear of the navigation bar.
constexpr float kLift = 70;

Node PopUp(Node canvas, std::string name) {
    // Inactive before anything is added, so that components which act on being enabled wait until
    // the pop-up is shown.
    const Node popUp = FullScreen(canvas, std::move(name)).Inactive();
    popUp.Add<TowerLock>();
    Dimmer(popUp);
    return popUp;
}

Node WavingFlag(Node parent, float size) {
    return Looping(Icon(parent, "finish", size), 1.8f, [](Object& flag, float t) {
        // A whole sine wave for each loop: the flag swings 8 degrees to either side and ends
        // upright where it began, so the repeat shows no jump.
        flag.SetLocalEuler({0, 0, 8 * std::sin(t * 2 * kPi)});
    });
}

/// One line of the starting grid.
Node Entrant(Node panel, int lane, Color color, const Words& name) {
    // Lane 0 is at 500 from the top and each further one 110 lower; at 98 high, the rows keep a
    // gap of 12.
    const Node row = Plate(panel, color, 30).Size(760, 98).Top(500 + 110 * float(lane));
    Flag(row, 100).Left(22);
    Label(row, name, 52).Width(480).Left(150);
    Icon(row, "chevron_right", 52).Right(28).Tint(color.Darker(0.25f));
    return row;
}

/// Stands on its origin.
Node Medallist(Node parent, Color color, const Words& name) {
    // Hidden until the view shows it. The disc's centre is at 88 and its radius is 82, so it
    // clears the origin by 6 and the figure can be set straight on a step.
    const Node marker = parent.Child("Medallist").Inactive();
    const Node disc = Circle(marker, 164, color).At(0, 88);
    Flag(disc, 124);
    OutlinedLabel(marker, name, 42).Size(236, 64).At(0, 206).Tint(color);
    return marker;
}

void Podium(Node stage, RaceModePopupEnd& view) {
    struct Step {
        float x, height;
        Color color;
    };
    // In order of place: first in the middle, second to the left, third to the right. The numbers
    // on the steps and the indices of placeParent both follow this order.
    const Step steps[] = {
        {0, 250, kCoin}, {-244, 180, Color::Hex(0xC3CEE4)}, {244, 130, Color::Hex(0xE08A4A)}};
    for (int place = 1; const auto& [x, height, color] : steps) {
        const Node step = Card(stage, color).Size(236, height).Bottom(24, x);
        Title(step, std::to_string(place++), 84).Size(200, 120).At(0, 6);
        // A point of no size on top of the step, so 274 up for the first: 24 of margin and 250 of
        // height. It hangs from the stage, since it has to be found at the same x as the step.
        view.placeParent.push_back(stage.Child("Place").Size(0).Bottom(24 + height, x).Child("Top"));
    }
    const Node player = Medallist(stage, kGold, Tr("RACE_YOU"));
    view.playerView = player;
    // The path relies on the name that Circle gives its node, so renaming the disc in Medallist
    // would break this lookup and the rivals' below.
    view.playerFlag = player.Find("Circle/Flag");
    // One step is the player's, which leaves two rivals. The three lists grow together, so one
    // index means the same rival in each.
    for (std::size_t i = 1; i < std::size(steps); ++i) {
        const Node rival = Medallist(stage, kPaper, "");
        view.racersView.push_back(rival);
        view.racersFlag.push_back(rival.Find("Circle/Flag"));
        view.racersName.push_back(rival);
    }
}

Node CoinFountain(Node parent) {
    // Speeds, sizes and gravity are in canvas units, hence the large numbers: a coin thrown
    // straight up at 1700 rises about 600.
    return Particles(parent, "Coins",
                     {.sprite = Sprite::Named("icons/coin"),
                      .burst = 30,
                      .shape = Emitter::Shape::Cone,
                      .coneAngle = 40,
                      .lifetime = {1.2f, 1.8f},
                      .speed = {900, 1700},
                      .size = {60, 90},
                      .flutter = {0.8f, 1.6f},
                      .gravity = {0, -2400, 0},
                      .worldSpace = false});
}

/// The scene's own counter lies under the dimmer, so the coins fly to this one in the same place.
class Balance final : public Component {
    void OnEnable() override {
        // Read on each showing, not when the pop-up is built, since the balance changes in
        // between. The object needs a Text below it.
        object.GetInChildren<Text>()->text = NumberText(CurrencyManager::GetCurrency());
    }
};

/// What both results share. `picture` fills the stage at the top of the panel.
RaceModePopupEnd& Result(Node popUp, const Words& title, Color color,
                         const std::function<void(Node, RaceModePopupEnd&)>& picture) {
    // The view must exist before the picture is made, because the callback stores its nodes in it.
    auto& view = popUp.Add<RaceModePopupEnd>();
    const Node panel = Panel(popUp, 900, 1290).At(0, kLift - 30);
    Ribbon(panel, title, color).Width(800).Top(-70);
    const Node stage = Plate(panel, kNight, 48).Size(790, 600).Top(120);
    Sunburst(stage, 580, kWhite.WithAlpha(0.2f));
    picture(stage, view);

    view.coinText = CoinLabel(panel, "", 100).Top(745).Find("Label").Tint(kGold);
    view.multiplyButton = VideoButton(panel, "Double", Tr("RACE_DOUBLE"))
                              .Bottom(190)
                              .OnClick({view, &RaceModePopupEnd::DoubleRewardClicked});
    view.continueButton = TextButton(panel, "Continue", Tr("RANKING_CONTINUE"))
                              .Bottom(50)
                              .OnClick({view, &RaceModePopupEnd::ContinueClicked});
    view.moneyFX = CoinFountain(panel).At(0, -180);
    CoinCounter(popUp).Add<Balance>();
    view.reward = CoinReward();
    view.rewardAnimator = CoinFlyIn(popUp);
    return view;
}

} // namespace

RaceModePopupStart& RaceInvitation(Node canvas) {
    const Node popUp = PopUp(canvas, "RaceInvitation");
    auto& view = popUp.Add<RaceModePopupStart>();
    // Sounds each time the invitation is shown, but not while it is built, as the pop-up is
    // already inactive.
    popUp.Add<AudioSource>("chime").playsOnEnable = true;
    const Node panel = Panel(popUp, 880, 1400, Tr("RACE_TITLE")).At(0, kLift);

    const Node stage = Plate(panel, kNight, 48).Size(760, 360).Top(115);
    Sunburst(stage, 250, kWhite.WithAlpha(0.35f)).At(0, 62);
    Icon(stage, "trophy", 170).At(0, 72);
    WavingFlag(stage, 130).At(210, 64);
    // The mirrored parent turns 210 into -210 and reverses the swing, so the two flags wave
    // symmetrically about the trophy.
    WavingFlag(stage.Child("Mirror").Scaled({-1, 1, 1}), 130).At(210, 64);
    view.ui_raceLevelText = OutlinedLabel(stage, "", 52).Size(700, 150).Bottom(10);

    view.playerFlag = Entrant(panel, 0, kGold, Tr("RACE_YOU")).Find("Flag");
    // Lane 0 is the player's, so the rivals start at 1, and the one in lane 1 has index 0 in both
    // lists.
    for (int lane = 1; lane <= Race::kRacers; ++lane) {
        const Node row = Entrant(panel, lane, kHollow, "");
        view.ui_RacersFlag.push_back(row.Find("Flag"));
        view.ui_RacersName.push_back(row);
    }
    // Both buttons accept through the same handler and stand in the same place, so the view has to
    // show one at a time.
    const Action accept{view, &RaceModePopupStart::PlayClicked};
    view.freeVisual = PrimaryButton(panel, "Race", Tr("RACE_START")).Width(620).Bottom(160).OnClick(accept);
    view.rvVisual = VideoButton(panel, "RaceForVideo", Tr("RACE_START")).Bottom(160).OnClick(accept);
    TextButton(panel, "NoThanks", Tr("RACE_LATER"))
        .Bottom(36)
        .OnClick({view, &RaceModePopupStart::CloseClicked});
    return view;
}

RaceModePopupEnd& RacePodium(Node canvas) {
    const Node popUp = PopUp(canvas, "RacePodium");
    Confetti(popUp);
    auto& view = Result(popUp, Tr("RACE_PODIUM"), kGo, Podium);
    view.isPodium = true;
    // One amount for each step of the podium, where the consolation sets a single coinReward.
    view.coinPerRank = {300, 200, 100};
    view.winSound = Sound(popUp, "fanfare");
    return view;
}

RaceModePopupEnd& RaceConsolation(Node canvas) {
    const auto picture = [](Node stage, RaceModePopupEnd&) {
        WavingFlag(stage, 280).At(0, 90);
        OutlinedLabel(stage, Tr("RACE_CONSOLATION"), 50).Size(700, 190).Bottom(24).Wrapped();
    };
    // This picture ignores the view, so placeParent and the lists of rivals stay empty here. Code
    // that reads them has to allow for that; isPodium is set for the podium alone.
    auto& view = Result(PopUp(canvas, "RaceConsolation"), Tr("RACE_OVER"), kSky, picture);
    view.coinReward = 25;
    return view;
}

} // namespace quarn
