/*
 * Shows portraits with example player labels, and a league panel driven by BremleaguesManager.
 * Both pages build nodes by hand and put them into the fields of a component, which then works on
 * them. The panel's lists are filled in league order, so that a league's number is also its index
 * in them.
 */
#include "gallery/Pages.h"

#include "content/leagues/Leagues.h"
#include "content/profiles/Profiles.h"
#include "content/props/Props.h"
#include "meta/profiles/PlayerProfileGenerator.h"
#include "rewards/leagues/BremleaguesManager.h"
#include "rewards/leagues/LeagueData.h"

namespace quarn::gallery {
namespace {

using namespace palette;

void Profiles(Sheet sheet) {
    // Comes first because the portraits are read from the PlayerProfileGenerator on this same
    // node.
    AddProfiles(sheet.world);
    const Node grid = Grid(sheet.canvas, 5, Vec2{150}).Height(860).Top(80);
    const PicturesPool& pool = *sheet.world.Get<PlayerProfileGenerator>()._picturesPool;
    for (const Sprite& portrait : pool._pictures) Picture(grid).Get<Image>().sprite = portrait;
    Picture(grid).Get<Image>().sprite = pool.GetAnonymPicture();

    // Makes one label at the given height and returns its view, so the four calls below can hand
    // their results straight to the Example component.
    const auto label = [&](float y) -> PlayerProfileView& {
        const Node root = sheet.world.Child("Label").At(1.2f, y);
        auto& view = root.Add<PlayerProfileView>();
        view._flag =
            WorldSprite(root, "Flag", "portraits/default_flag", 1.6f).At(-4.6f, 0).Scaled({1, 0.75f, 1});
        view._name = root.Child("Name").Add<WorldText>();
        return view;
    };
    auto& example = sheet.world.Add<Example>();
    example._playerView = label(-2);
    example._opponentViews = {label(-4), label(-6), label(-8)};
}

void EarlierRung(Node ladder, BremleaguesManager& view, int league) {
    const Node rung = Card(ladder, view.GetLeagueColor(league)).Size(720, 170);
    // The height grows with the league number, so league 0 sits at the bottom of the ladder.
    rung.At(0, float(league * BremleaguesManager::AVATAR_INDICATOR_STEP));
    const Node icon = Picture(rung).Size(124).Left(24, 4);
    icon.Get<Image>().sprite = view.GetLeagueIcon(league);
    view.LeagueIcons.push_back(icon);
    OutlinedLabel(rung, view.GetLeagueName(league, true), 52).Width(420).Left(170, 4);
    view.UnlockBadges.push_back(Icon(rung, "lock", 80).Right(30, 4));
    view.CheckBadges.push_back(Icon(rung, "done", 90).Right(25, 4));
}

void EarlierLeaguePanel(Sheet sheet) {
    auto& view = sheet.canvas.Add<BremleaguesManager>();
    // Has to run before the rungs are made, as they ask the view for their league's colour and
    // icon.
    for (const LeagueData& league : ReadLeagues()) {
        view.LeaguesColors.push_back(league.primaryColor);
        view.LeaguesIcons.push_back(league.gems);
    }
    const Node panel = Panel(sheet.canvas, 1000, 1420).At(0, 110);
    view.LeaguesInfoPanel = panel;
    view.PercentageText = Label(panel, "", 70).Top(50);
    const Node ladder = panel.Child("Ladder").At(70, -560);
    // It is 28 wider and 24 higher than a rung, which leaves a rim of 14 at the sides and 12 above
    // and below when centred on one.
    view.HighlightIndicator = Plate(ladder, kCoin, 48).Size(748, 194);
    for (int league = 0; league < BremleaguesManager::LEAGUES_COUNT; ++league)
        EarlierRung(ladder, view, league);
    const Node avatar = ladder.Child("Avatar");
    view.InfoAvatarIndicator = avatar;
    const Node portrait = Picture(avatar, "portraits/anonymous").Size(130).At(-460, 0);
    view.InfoXPLevelText = Badge(portrait, "0");
    view.ToggleLeaguesInfoPanel(true);

    // Steps through leagues 1 to LEAGUES_COUNT - 1 and then starts at 1 again; a count of 4 would
    // give 1, 2, 3, 1. The number of clicks is held by a shared pointer, so copies of the action
    // go on from the same number.
    const auto promote = [&view, promotions = std::make_shared<int>(0)] {
        view.AnimateLeaguesInfoPanel(1 + (*promotions)++ % (BremleaguesManager::LEAGUES_COUNT - 1));
    };
    SecondaryButton(sheet.canvas, "Promote", "PROMOTE").Bottom(60).OnClick({view, promote});
}

} // namespace

std::vector<Page> RivalPages() {
    return {{"Profiles", Profiles}, {"Earlier league panel", EarlierLeaguePanel}};
}

} // namespace quarn::gallery
