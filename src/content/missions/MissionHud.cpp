/*
 * Builds what a player sees while a mission runs: the top bar, the gem counter, the goal popup and
 * the leave button. MissionHud calls the other builders in turn, and they store nodes, fills and
 * labels in MissionLevelScreenManager and MissionsManager, which must exist beforehand. The HUD,
 * its bar and ribbon, and the popup start inactive.
 */
#include "content/missions/Missions.h"

#include "content/boosters/Boosters.h"
#include "content/style/Style.h"
#include "framework/config/RemoteConfigsLoader.h"
#include "gameplay/tower/TowerLock.h"
#include "meta/missions/MissionLevelScreenManager.h"
#include "meta/missions/MissionsManager.h"

namespace quarn {
namespace {

using namespace palette;

// Keeps the type and node of each visual and drops its colours. When counted, a blank label goes
// to the lower right of the bubble: for a size of 128, at 51.2 and -46.08. Otherwise quantityText
// stays unset.
std::vector<UIBoosterObject> Rewards(Node parent, float size, Vec2 place, bool counted) {
    std::vector<UIBoosterObject> rewards;
    for (const RewardVisualDatas& visual : EachReward([&](const BoosterLook& look) {
             return BoosterBubble(parent, look, size).At(place.x, place.y);
         })) {
        // The reference is good only until the next emplace_back, which may move the elements, so
        // it is not kept beyond this pass.
        UIBoosterObject& reward = rewards.emplace_back(visual.rewardType, visual.correspondingObject);
        if (counted)
            reward.quantityText =
                OutlinedLabel(*reward.boosterObject, "", 48).Size(70, 60).At(size * 0.4f, -size * 0.36f);
    }
    return rewards;
}

Node ProgressBar(Node hud, MissionLevelScreenManager& level) {
    // Two components share this bar: level gets its fill and boosters, and the caller stores the
    // returned node in missions.
    const Node bar = hud.Child("MissionBar").Size(700, 120).Top(170).Inactive();
    level.topBarProgressionImage = Bar(bar, 0, kMint, kInk).Size(540, 54).Find("Fill");
    Icon(Circle(bar, 116, kPaper).At(-290, 0), "flag", 80);
    level.topBarBoosters = Rewards(bar, 128, {290, 0}, true);
    return bar;
}

void GemCounter(Node hud, MissionLevelScreenManager& level) {
    // A point of no size on the left edge of the screen. The card and both anchors are its
    // children, so their positions can be compared directly.
    const Node edge = hud.Child("GemCounter").Size(0).TopLeft(0, 520);
    level.collectionProgressionActiveAnchorRectTransform = edge.Child("Active").At(190, 0);
    level.collectionProgressionCompletedAnchorRectTransform = edge.Child("Completed").At(-50, 0);

    // Starts out of view: 340 wide and centred at -200, it ends 30 short of the edge. At the
    // active anchor, 190, it stands 20 inside.
    const Node card = Card(edge).Size(340, 190).At(-200, 0);
    level.collectionProgressionContainer = level.collectionProgressionContainerRectTransform = card;
    Icon(card, "gem", 84).At(-105, 36);
    level.collectionProgressionTMPText = Label(card, "", 54).Size(200, 70).At(50, 36);
    level.collectionProgressionImage =
        Bar(card, 0, kMint.Darker(0.15f)).Size(210, 34).At(-42, -40).Find("Fill");
    level.collectionProgressionBoosters = Rewards(card, 76, {110, -38}, false);

    // Covers the card once the goal is met, and chimes whenever it is activated. At the completed
    // anchor, -50, the check at 112 lands at 62, so it stays in view while most of the card is off
    // screen.
    const Node done = Plate(card, kGo, 36).Fill(0, 10, 0, 0).Inactive();
    Icon(done, "check", 84).At(112, 0);
    Sound(done, "chime").Get<AudioSource>().playsOnEnable = true;
    level.collectionProgressionCompleteObject = done;
}

Node Objective(Node root) {
    const Node screen =
        FullScreen(CanvasLayer(root, "Objective", kMissionScreensOrder), "MissionObjective").Inactive();
    // On the popup's own node, so that it is enabled and disabled together with the popup.
    screen.Add<TowerLock>();
    Dimmer(screen);
    const Node panel = Panel(screen, 860, 860, Tr("MISSION_GOAL"));
    Icon(panel, "gem", 220).At(-120, 170);
    // Read once, as the HUD is built, and a negative count shows as x0.
    Label(panel, fmt::format("x{}", std::max(Remote::WyxMissionConfig->CollectibleObjectiveCount, 0)), 130)
        .Size(280, 170)
        .At(150, 170);
    Paragraph(panel, Tr("MISSION_GOAL_TEXT"), 3, 50).Size(740, 200).At(0, -60);
    // The node is captured by value, since the local variable is gone by the time of the click.
    PrimaryButton(panel, "Continue", Tr("PLAY")).Bottom(70).OnClick({*screen, [screen] {
                                                                         screen->SetActive(false);
                                                                     }});
    return screen;
}

} // namespace

void MissionHud(Node root, MissionsManager& missions, MissionLevelScreenManager& level) {
    const Node hud = FullScreen(CanvasLayer(root, "Hud", kMissionHudOrder), "MissionHud").Inactive();
    level.missionProgressViewObject = hud;

    const Node ribbon = Ribbon(hud, " ", kSky).Width(760).Top(210).Inactive();
    missions.missionRibbon = ribbon;
    level.ribbonText = ribbon;
    missions.missionTopBarProgression = ProgressBar(hud, level);
    GemCounter(hud, level);
    // Has a canvas of its own under root, so it draws above the HUD and does not depend on the HUD
    // being active.
    level.missionObjectivePopup = Objective(root);

    const Node leave = IconButton(hud, "LeaveMission", "home", kDanger).TopLeft(36, 36);
    leave.OnClick({leave.Add<LeaveMissionButton>(), &LeaveMissionButton::LeaveMissionButtonClicked});
}

} // namespace quarn
