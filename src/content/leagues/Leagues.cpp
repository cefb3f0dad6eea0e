/*
 * Reads the leagues from "leagues.json" and adds their features to the scene. ReadLeague derives a
 * league's whole look from a few colours and its name, including the chest, the pedestal's
 * material and the parallax card. AddLeagues gives the shared list to a LeaguesManager and then
 * builds the tab, the reward room and the rank-up screen.
 */
#include "content/leagues/Leagues.h"

#include "content/gameplay/GameplayScene.h"
#include "content/kit/ParallaxCard.h"
#include "content/props/Chest.h"
#include "framework/config/RemoteConfigsLoader.h"
#include "framework/helpers/Strings.h"
#include "meta/map/SagaMapChestTweens.h"
#include "rewards/leagues/LeaguePromotion.h"
#include "rewards/leagues/LeaguesManager.h"

namespace quarn {
namespace {

using namespace palette;

Template ChestTemplate(ChestColors colors) {
    // The colours are captured by value, because the template is run after this call has returned.
    return {"LeagueChest", [colors](Node root) {
                root.Add<SagaMapChestTween>();
                auto& opening = AddOpening(root, Chest(root, colors));
                // The chest starts closed: the opening is switched off and its rays are shrunk to
                // nothing.
                opening.SetEnabled(false);
                opening.RayContainer->SetLocalScale(0);
            }};
}

MaterialPtr PillarMaterial(Color shade, Color light) {
    const MaterialPtr material = Material::Create("Toon");
    // Three tones from dark to light, the middle one 45% of the way from the shade to the light
    // colour.
    material->SetColor("_ColorMain", shade.Darker(0.25f))
        .SetColor("_MidColor", Lerp(shade, light, 0.45f))
        .SetColor("_SpecColor", light);
    return material;
}

LeagueData ReadLeague(const Data& entry, int id) {
    const auto name = entry["name"].As<std::string>();
    // The league's name is also part of its file names: "Gold" with the piece "gem" gives
    // "leagues/gold_gem". Renaming a league therefore calls for renamed sprites.
    const auto art = [&](std::string_view piece) {
        return Sprite::Named(fmt::format("leagues/{}_{}", Strings::ToLower(name), piece));
    };
    const Color metal = entry["metal"].As<Color>(), primary = entry["primary"].As<Color>(),
                secondary = entry["secondary"].As<Color>();
    LeagueData league{
        .id = id,
        .leagueName = name,
        .usersPercentage = entry["topPercent"].As<int>(),
        .primaryColor = primary,
        .secondaryColor = secondary,
        .pictureFrameColor = secondary,
        .slotLightColor = metal.Lighter(0.15f),
        .slotDarkColor = primary,
        .gems = art("gem"),
        .trophy = art("trophy"),
        .headerBg = art("header"),
        .leaf = art("leaf"),
        .chestRewardData = {.chest2dClosed = art("chest"),
                            .chest2dOpen = art("chest_open"),
                            .chest3d = ChestTemplate({entry["wood"].As<Color>().Lighter(0.12f), metal}),
                            .rewardAmount = entry["coins"].As<int>(),
                            .bgColor = metal.WithAlpha(0.55f),
                            .fxTrailsColor = secondary,
                            .fxTrailsOverColor = metal.Lighter(0.6f),
                            .pillarMaterial = PillarMaterial(primary, secondary)},
        .leaderboardSettings = {.scrollRanksMinMax = Int2(entry["ranksPerWin"].As<Vec2>()),
                                .leagueHighlightColor = Color::Hex(0xFFCF4D),
                                .rankStartPosition = entry["startRank"].As<int>(),
                                .rankStartPositionRandomRange = entry["startRankRange"].As<int>()},
        .parallaxData = CardColors(metal, primary)};
    // CardColors leaves the sprites out, so they are added once the league exists and its own art
    // can be reused.
    league.parallaxData.titleSprite = Sprite::Named("icons/crown");
    league.parallaxData.gemStoneSprite = league.gems;
    league.parallaxData.trophySprite = league.trophy;
    // Replaces the darkened primary colour from CardColors with a night tone mixed with 45% of the
    // primary.
    league.parallaxData.screenBgColor = Lerp(kNight, primary, 0.45f);
    return league;
}

} // namespace

std::vector<LeagueData> ReadLeagues() {
    std::vector<LeagueData> leagues;
    // The size before each addition serves as the id, so ids run from 0 in the file's order and
    // match the indices in the list. Moving an entry changes its league's id.
    for (const Data& entry : Data::Load("leagues.json").Items())
        leagues.push_back(ReadLeague(entry, int(leagues.size())));
    return leagues;
}

void AddLeagues(const Stage& stage) {
    const Node root = stage.scene.Child("Leagues");
    auto& leagues = root.Add<LeaguesManager>();
    // With leagues switched off the manager still exists, but its list and screens are left unset.
    if (!Remote::WyxLeagueConfig->Enabled) return;
    leagues.leagues = resources::Shared("Leagues", ReadLeagues);
    LeagueTabScreen(root, leagues);
    leagues.leagueRewardPanel = LeagueRewardRoom(root);
    // Two canvases are handed over: the one with the screens, and the one the HUD lies in, found
    // through its parents.
    leagues.leagueRewardPanel->gameCanvas = {stage.scene.Find("Screens"), stage.hud->GetInParent<Canvas>()};
    leagues.rankUpPanel = RankUpScreen(root);
}

} // namespace quarn
