/*
 * Builds the league tab: a heading, a ladder with a rung for each league and a button to close it,
 * all wired into LeagueTab and the LeaguesManager. The tab's useCTAInfoScreen flag picks one of
 * two variants, which differ in the ladder's place, in how a league is marked and in the close
 * button. The flag is read while the screen is built, so changing it later doesn't rearrange
 * anything.
 */
#include "content/leagues/Leagues.h"
#include "content/style/Style.h"
#include "gameplay/tower/TowerLock.h"
#include "rewards/leagues/LeagueViews.h"
#include "rewards/leagues/LeaguesManager.h"
#include "ui/screens/navbar/NavBarManager.h"

namespace quarn {
namespace {

using namespace palette;

const Vec2 kRungSize{800, 166};

LeagueInfoSlot& Rung(Node ladder, int league) {
    // The league's number is an index into kPositions, so it must lie within that table.
    const Node rung =
        ladder.Child("League").Size(kRungSize.x, kRungSize.y).At(0, LeagueTab::kPositions[league]);
    auto& slot = rung.Add<LeagueInfoSlot>();
    slot.slotID = league;
    slot.slotDarkBg = Card(rung).Fill();
    const Node line = rung.Child("Line").Fill(0, 10, 0, 0);
    slot.slotLightBg = Plate(line, kWhite, 30).Size(150, 132).Left(14);

    // The rays come before the pictures to lie behind them, and share a parent so that both can be
    // switched at once. The light plate's centre is -400 + 14 + 75 = -311, which is where the
    // trophy and its rays stand.
    const Node rays = line.Child("Rays");
    slot.raysGroup = rays;
    slot.RaysTrophy = Sunburst(rays, 250).At(-311, 0);
    slot.RaysChest = Sunburst(rays, 220).At(305, 0);
    slot.trophyImage = Picture(line).Size(124).At(-311, 0);
    slot.chestImage = Picture(line).Size(124).At(305, 0);
    slot.nameText = OutlinedLabel(line, "", 60).Width(400).Left(192, 26);

    const Node share = Row(line, 0).Size(400, 56).Left(192, -38);
    // Packs the pieces from the left, so the line starts under the name however long the number
    // is. The number is a label by itself and can be set without the words round it.
    share.Get<StackLayout>().alignment.x = 0;
    Label(share, Tr("LEAGUES_TOP"), 40).Tint(kPaper);
    share.Child("Gap").Size(12);
    slot.percentageText = Label(share, "", 40).Tint(kPaper);
    Label(share, "%", 40).Tint(kPaper);
    return slot;
}

Node Frame(Node ladder) {
    // An 800 by 166 rung gives a frame of 900 by 202.6, which shows 50 beyond each side of the
    // rung.
    const Vec2 size = kRungSize * 1.1f + 20.f;
    return Plate(ladder, kPaper, 52).Named("Highlight").Size(size.x, size.y).At(0, LeagueTab::kPositions[0]);
}

/// The player, pointing at a rung from its left.
Node Avatar(Node ladder) {
    const Node indicator = ladder.Child("Avatar");
    // The disc is offset inside the indicator, so the indicator can take a rung's position as it
    // is and the disc still stands clear of the rung's left edge at -400.
    const Node disc = Circle(indicator, 116, kPaper).At(-500, 0);
    Picture(disc, "portraits/anonymous").Size(100);
    return indicator;
}

LeaguesSumUpPanel& Heading(Node screen, LeagueTab& tab) {
    Title(screen, Tr("LEAGUES_TITLE"), 96).Width(680).At(0, 850);
    const Node sumUp = Pill(screen, kInk.WithAlpha(0.55f)).Size(680, 104).At(20, 715);
    auto& panel = sumUp.Add<LeaguesSumUpPanel>();
    panel.gems = Picture(sumUp).Size(140).Left(-40);
    // The two scales cancel out: with a factor of 2, the holder's 0.5 and the text's 2 give the
    // normal size.
    const Node holder = sumUp.Child("Percentage").At(40, 0).Scaled(1 / LeagueTab::kPercentageScale);
    tab.playersPercentageText =
        OutlinedLabel(holder, "", 56).Width(540).Tint(kGold).Scaled(LeagueTab::kPercentageScale);
    return panel;
}

} // namespace

void LeagueTabScreen(Node root, LeaguesManager& leagues) {
    const Node canvas = CanvasLayer(root, "Tab", kLeagueTabOrder);
    auto& tab = canvas.Add<LeagueTab>();
    // The tab component is on the canvas, which stays active while this screen is hidden.
    const Node screen = FullScreen(canvas, "LeagueTab").Inactive();
    leagues.leagueTab = tab;
    leagues.LeaguesNewInfoPanel = screen;
    // On the node that is shown and hidden, so the lock goes with the screen.
    screen.Add<TowerLock>();
    Backdrop(screen);
    LeaguesSumUpPanel& sumUp = Heading(screen, tab);

    const Node ladder =
        screen.Child("Ladder").At(tab.useCTAInfoScreen ? Vec3{45, -560, 0} : Vec3{0, -620, 0});
    // Made before the rungs so that it lies behind them and shows as a border.
    const Node frame = Frame(ladder);
    for (int league = 0; league < std::ssize(LeagueTab::kPositions); ++league) {
        LeagueInfoSlot& slot = Rung(ladder, league);
        slot.leaguesSumUpPanel = sumUp;
        // Here each slot gets the shared frame; in the other variant the tab holds it as its mask.
        if (!tab.useCTAInfoScreen) slot.highlightBanner = frame;
        tab.leagueIconObjects.push_back(slot.trophyImage->object);
    }

    // Both variants close the same way: the tab goes first, then the navigation bar turns back to
    // Play.
    const Action close{tab, [&tab] {
                           tab.CloseLeagueTab(false);
                           NavBarManager::Instance()->SetFocusOn(NavBarButtonType::Play, true);
                       }};
    if (tab.useCTAInfoScreen) {
        tab.infoTabCTA = screen;
        tab.HighlightMask = frame;
        tab.AvatarIndicator = Avatar(ladder);
        tab.closeButtonCTA =
            PrimaryButton(screen, "Close", Tr("LEAGUES_CLIMB")).Height(136).At(0, -644).OnClick(close);
    } else {
        tab.infoTabAdapted = screen;
        tab.closeButtonAdapted = CloseButton(screen).TopLeft(36, 36).OnClick(close);
    }
}

} // namespace quarn
