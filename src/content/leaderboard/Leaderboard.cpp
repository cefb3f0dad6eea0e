/*
 * Builds the ranking on the success screen in one of two forms, world or league, as the remote
 * config decides. Both go through Board, which makes the scores, the table and the buttons, and
 * both pass it a RowStyle function that dresses each row and fills its view. The table is a masked
 * window with a strip of rows behind it, and marker nodes give the places the strip can take. The
 * player's row is separate from the strip and lies over it.
 */
#include "content/leaderboard/Leaderboard.h"

#include "content/gameplay/GameplayScene.h"
#include "content/profiles/Profiles.h"
#include "content/screens/Motion.h"
#include "content/style/Style.h"
#include "framework/config/RemoteConfigsLoader.h"
#include "framework/services/VideoButtons.h"
#include "rewards/leaderboard/DynamicLeaderboardController.h"
#include "rewards/leaderboard/DynamicLeaderboardScreen.h"
#include "rewards/leagues/LeagueViews.h"

namespace quarn {
namespace {

using namespace palette;
using Screen = DynamicLeaderboardScreen;
/// Dresses a row, given whether it is the player's.
using RowStyle = void (*)(Node, LeaderboardListItemView&, bool);

/// The window shows the player between two rows above and two below, which is what either gap has.
constexpr int kRowsShown = 5;
// Rows of 162 at a pitch of 178 leave a gap of 16 between them.
constexpr float kPitch = 178, kRowWidth = 940, kRowHeight = 162, kWindowY = -35;
constexpr float kTotalY = 580, kHeadingY = 745;

void WorldRow(Node row, LeaderboardListItemView& view, bool isPlayer) {
    // The player's row stays gold, and wears the band's colour as a rim.
    view.backgroundImage = isPlayer ? Plate(row, kWhite, 48).Fill(-8) : Card(row).Fill();
    // The gold card is added after the plate, which reaches 8 beyond the row on each side, so only
    // that rim of the plate is seen.
    if (isPlayer) Card(row, Color::Hex(0xFFCF4D)).Fill();
    const Node line = row.Child("Line").Fill(0, 10, 0, 0);
    const Node rank = Pill(line, kWhite).Size(226, 84).Left(22);
    view.rankPanelImage = rank;
    view.rankText = Label(rank, "", 46).FillWidth(14).Tint(isPlayer ? kInk : kSoftInk);
    view.flagImage = Flag(line, 116).Left(264);
    view.playerText = Label(line, "", 54).Width(296).Left(396);
    view.scoreText = Label(line, "", 54).Width(206).Right(34);
}

void LeagueRow(Node row, LeaderboardListItemView& view, bool isPlayer) {
    // This plate isn't given to the view, so the rim stays white whatever colour the background
    // takes.
    if (isPlayer) Plate(row, kWhite, 48).Fill(-8);
    view.backgroundImage = Card(row).Fill();
    const Node line = row.Child("Line").Fill(0, 10, 0, 0);
    view.leftImage = Pill(line, kWhite).Size(14, 92).Left(20);
    const Node rank = Pill(line, kWhite).Size(156, 84).Left(44);
    view.rankPanelImage = rank;
    view.rankText = OutlinedLabel(rank, "", 48).FillWidth(10);
    const Node name = Pill(line, kWhite).Size(340, 84).Left(356);
    view.namePanelImage = name;
    view.playerText = OutlinedLabel(name, "", 50).Width(296).Left(24);
    view.scoreText = OutlinedLabel(line, "", 52).Width(196).Right(34);

    view.flagImage = Flag(line, 108).Left(222);
    // The portrait takes the flag's place and starts hidden. It has a small flag of its own, so
    // the large one isn't needed beside it.
    const Node portrait = line.Child("Portrait").Size(132).Left(210).Inactive();
    view.pictureGroup = portrait;
    view.pictureFrameImage = Circle(portrait, 132);
    view.pictureImage = Picture(portrait).Size(116);
    view.pictureFlagImage = Flag(portrait, 64).At(46, -44);
}

template <class View>
View& TableRow(Node parent, RowStyle style, float y) {
    // The view's type settles at compile time whether this is the player's row, which is 984 wide
    // where the others are 940.
    constexpr bool kIsPlayer = std::same_as<View, LeaderboardPlayerListItemView>;
    const Node row = parent.Child("Row").Size(kRowWidth + (kIsPlayer ? 44 : 0), kRowHeight).At(0, y);
    View& view = row.Add<View>();
    // The style fills in the view's fields, so the view has to be on the row first.
    style(row, view, kIsPlayer);
    return view;
}

/// Grows in when its view is played.
Node Growing(Node node, float seconds = 0.25f) {
    node.Add<UiScaleAnimationView>().duration = seconds;
    return node;
}

// Rows run downwards from slot 0 at a fixed pitch, so raising the strip by a slot's number of
// pitches brings that slot to the middle of the window.
Node Table(Node root, Screen& screen, RowStyle style) {
    const Node table = FullScreen(root, "Table").At(0, kWindowY);
    table.Add<FadeAnimationView>().easeIn = Ease::OutQuad;
    const Node window = table.Child("Window").Size(1080, kRowsShown * kPitch);
    window.Add<Mask>();
    const Node strip = window.Child("Content");
    screen.content = strip;
    // Two slots stay empty as gaps for the player's row. The rest keep their places: slot 3, say,
    // lies 534 below slot 0 whether or not a gap comes before it. Past a gap, an index in items is
    // therefore lower than the slot's number.
    for (int slot = 0; slot < Screen::kSlots; ++slot)
        if (slot != Screen::kEndGap && slot != Screen::kStartGap)
            screen.items.push_back(TableRow<LeaderboardListItemView>(strip, style, -kPitch * float(slot)));

    // The division is between whole numbers: 5 / 2 gives 2, so the top row's centre is 356 above
    // the middle.
    constexpr float kTopY = kRowsShown / 2 * kPitch;
    // With the strip at either marker, the matching gap lies in the middle, exactly behind the
    // player's row.
    screen.from = window.Child("From").At(0, Screen::kStartGap * kPitch);
    screen.to = window.Child("To").At(0, Screen::kEndGap * kPitch);
    // Nothing ranks above first place, so here the strip goes 356 further up and the end gap lands
    // in the top row. "FirstPlace" marks the same height for the player's row. Both of the top
    // ranks' markers are this one node.
    screen.contentRank1 = screen.contentRank2 =
        window.Child("Summit").At(0, Screen::kEndGap * kPitch + kTopY);
    screen.playerItemRank1 = table.Child("FirstPlace").At(0, kTopY);
    // A child of the table and not of the window, so the mask doesn't cut it and it is drawn over
    // the strip.
    screen.playerListItem = TableRow<LeaderboardPlayerListItemView>(table, style, 0);
    // The lookup is by name, so any row style has to leave a node called "Card" in the player's
    // row.
    screen.shiny = screen.playerListItem->object.Find("Card")->Add<Shine>();
    return table;
}

void Buttons(Node root, Screen& screen) {
    // The holder, and not the button, starts inactive and carries the growing animation, so the
    // button's own scale is left alone. The way on below is wrapped likewise.
    const Node offer = Growing(root.Child("Multiplier").At(0, -620).Inactive());
    const Node video = VideoButton(offer, "Multiply", Tr("RANKING_DOUBLE"));
    screen.multiplierButton = offer.Add<RvButton>();
    screen.multiplierButton->button = video;
    screen.multiplierButton->text = video;
    // This path follows the inner tree of VideoButton and has to change with it.
    screen.multiplierButton->rvIconImage = video.Find("Face/Icon");
    screen.noThanksButton =
        TextButton(Growing(root.Child("WayOn").At(0, -800).Inactive()), "Continue", Tr("RANKING_CONTINUE"));
}

Screen& Board(Node parent, RowStyle style) {
    const Node root = parent.Child("Leaderboard").Fill().Inactive();
    Screen& screen = root.Add<Screen>();
    // Made first, so the confetti falls behind the scores and the table.
    screen.confettiParticles = Confetti(root).Inactive();
    const Node scores = Growing(root.Child("Scores").At(0, kTotalY));
    screen.totalScoreText = Title(scores, "", 150).Size(900, 200).Tint(kGold);
    screen.plusSocket = scores.Child("PlusSocket").At(0, -118);
    screen.plusScoreText =
        OutlinedLabel(scores, "", 66).Size(600, 100).Tint(kMint).Marked(canvas::Role::Notice);
    const Node table = Table(root, screen, style);
    Buttons(root, screen);
    // The scores come in before the table. The two buttons are not in the sequence and stay hidden
    // until they are switched on separately.
    root.Add<AnimationSequenceController>().sequence = {scores, table};
    return screen;
}

void WorldTable(Node parent, DynamicLeaderboardController& controller) {
    controller.settings = {.leagueCount = 500,
                           .leagueColors = {Color::Hex(0xFFE9CB), Color::Hex(0xE2D6FF), Color::Hex(0xD0FFEA),
                                            Color::Hex(0xD0E9FF), Color::Hex(0xFFD6E2)},
                           .backgroundColorSaturationAdd = -0.125f};
    controller.dynamicLeaderboardScreen = Board(parent, WorldRow);
    // The title hangs on the board's own node, so it is shown and hidden with the table.
    Title(controller.dynamicLeaderboardScreen->object, Tr("RANKING_TITLE"), 88).At(0, kHeadingY - 10);
}

void LeagueTable(Node parent, DynamicLeaderboardController& controller) {
    // A sibling of the board and not its child, so it has to be shown separately.
    const Node heading = parent.Child("LeagueHeading").At(0, kHeadingY - 10).Inactive();
    auto& view = heading.Add<LeagueLeaderboardView>();
    const Node plate = Pill(heading, kInk.WithAlpha(0.55f)).Size(760, 136);
    view.nameText = Title(plate, "", 88).Size(480, 130);
    view.nameText->style.outline = view.nameText->style.drop = 3;
    view.trophy = Picture(plate).Size(176).At(-340, 0);
    view.gems = Picture(plate).Size(156).At(340, 0);
    view.gemParticles = Sparkles(view.gems->object, 80);

    // The offset is -165 from a heading at 735, which puts the arrows at 570, beside the total
    // score.
    const Node arrows = heading.Child("Arrows").At(0, kTotalY - kHeadingY);
    // With no width the arrows can't be seen, though they stay active; widening the node brings
    // them out.
    view.highlightArrows = arrows.Scaled({0, 1, 1});
    // Each icon has a holder at its side of the score, because the loop overwrites the icon's own
    // position.
    for (const float x : {-440.f, 440.f})
        Looping(Icon(arrows.Child("Arrow").At(x, 0), "arrow_up", 96).Tint(kGo), 0.6f,
                [](Object& arrow, float t) {
                    // The height goes from -12 up to 12 at half time and back to -12, so the loop
                    // repeats without a jump.
                    arrow.SetAnchoredPosition({0, 24 * std::sin(t * kPi) - 12});
                });

    controller.leaderboardUIGroup = heading;
    controller.leagueLeaderboardView = view;
    controller.leaguesDynamicLeaderboardScreen = Board(parent, LeagueRow);
}

} // namespace

void AddLeaderboard(const Stage& stage) {
    // The controller gets a node of its own, while the table goes under the success screen, which
    // must already be in the scene.
    auto& controller = stage.scene.Child("Leaderboard").Add<DynamicLeaderboardController>();
    (Remote::WyxLeagueConfig->Enabled ? LeagueTable : WorldTable)(stage.scene.Find("Screens/SuccessScreen"),
                                                                  controller);
}

} // namespace quarn
