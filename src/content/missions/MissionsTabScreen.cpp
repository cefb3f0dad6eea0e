/*
 * Builds the missions tab with its list of rows, and the popup that introduces it.
 * MissionsTabScreen fills a MissionsTab and MissionOnboarding a ChallengesOnboardingPopup, and
 * both are handed to MissionsManager. Rows are built blank, with the visuals of every state in
 * place, and MissionButton holds what is needed to fill them in.
 */
#include "content/missions/Missions.h"

#include "content/boosters/Boosters.h"
#include "content/navbar/NavBarScene.h"
#include "content/style/Style.h"
#include "meta/missions/MissionsManager.h"
#include "meta/missions/MissionsTab.h"

namespace quarn {
namespace {

using namespace palette;

constexpr int kRows = 3;
// The pitch is 40 more than the height, which is the gap between rows.
constexpr float kRowHeight = 270, kRowPitch = 310;

// The tag is returned and not its label, so the quantity has to be written through the tag's
// children.
Node RewardTag(Node row, const BoosterLook& look) {
    const Node tag = Pill(row, kInk.WithAlpha(0.35f)).Size(220, 92).At(-30, -62);
    OutlinedLabel(tag, "", 60).Size(100, 80).At(44, 0);
    Icon(tag, look.icon, 96).At(-62, 4);
    return tag;
}

// Rows stand at 310, 0 and -310 from the middle of the list for indices 0, 1 and 2. The 1 in the
// formula centres three rows, so it has to change along with kRows.
MissionButton& MissionRow(Node list, int index) {
    const Node row = Plate(list, kWhite, 48)
                         .Named(fmt::format("Mission{}", index + 1))
                         .Size(880, kRowHeight)
                         .At(0, kRowPitch * float(1 - index));
    auto& button = row.Add<MissionButton>();
    button.gradientComponent = row.Add<Gradient>();
    button.shadowComponent = row.Add<Shadow>();
    button.shadowComponent->offset = {0, -14};
    button.button = MakeButton(row);
    // These serve the locked state only; each visual from EachReward carries three shades of its
    // booster's own colour.
    button.lockedGradient1 = kHollow;
    button.lockedGradient2 = kHollow.Darker(0.05f);
    button.lockedShadowColor = kMuted;

    const Node frame = Circle(row, 210, kPaper).At(-300, 0);
    // The picture and the lock share this frame, as the play circle and the done mark share a spot
    // on the right, so the state of the row has to decide which of each pair shows.
    button.visual = Picture(frame).Size(150);
    button.lockVisual = Icon(frame, "lock", 120).Tint(kMuted);
    button.missionName = OutlinedLabel(row, "", 62).Size(420, 90).At(60, 62).Aligned(Align::Left);
    button.lockedText = Label(row, "", 54).Size(560, 90).At(130, 0).Tint(kSoftInk);
    button.rewardsDatas = EachReward([&](const BoosterLook& look) { return RewardTag(row, look); });

    const Node play = Circle(row, 124, kPaper).At(340, -50);
    Icon(play, "go", 84).At(5, 0);
    button.playVisual = play;
    button.completedVisual = Icon(row, "done", 140).At(340, -50);
    return button;
}

} // namespace

void MissionsTabScreen(Node root, MissionsManager& missions) {
    const Node screen = FullScreen(CanvasLayer(root, "Tab", kMissionTabOrder), "MissionsTab").Inactive();
    // On root and not on the screen, so the tab's component stays enabled while its screen is
    // hidden.
    auto& tab = root.Add<MissionsTab>();
    missions.missionsTab = tab;
    tab.tabObject = screen;
    Backdrop(screen);

    const Node panel = Panel(screen, 980, 1260, Tr("MISSIONS_TITLE")).At(0, 170);
    tab.panelRectTransform = panel;
    // A lambda, because the handler takes an argument. The tab can be held by reference, as it
    // lives on root, above this button.
    CloseButton(screen).TopLeft(36, 36).OnClick({tab, [&tab] { tab.CloseMissionTab(false); }});
    const Node blurb = panel.Child("Blurb").Size(880, 120).Top(100);
    Paragraph(blurb, Tr("MISSIONS_BLURB"), 2, 44).Fill();
    // Fills the same area as the blurb, so it replaces that text when it is activated.
    const Node allDone = Plate(blurb, kGold).Fill().Inactive();
    Paragraph(allDone, Tr("MISSIONS_ALL_DONE"), 2, 44).Fill(20, 0, 20, 0);
    tab.allMissionCompletedVisual = allDone;

    const Node list = panel.Child("List").At(0, -80);
    for (int i = 0; i < kRows; ++i) tab.allMissionButtons.push_back(MissionRow(list, i));
    // Points at the first row, whose play circle is at 340 and 310 - 50 = 260. The hand stands at
    // 398 and 376, so it has to be moved if that circle is.
    tab.onboardingHandVisual = PointingHand(list).At(398, kRowPitch + 66).Inactive();
}

void MissionOnboarding(Node root, MissionsManager& missions) {
    const Node screen =
        FullScreen(CanvasLayer(root, "Onboarding", kMissionScreensOrder), "MissionOnboarding").Inactive();
    // On the screen itself, so unlike the tab's component it is inactive until the popup is shown.
    auto& popUp = screen.Add<ChallengesOnboardingPopup>();
    missions.onboardingPopup = popUp;
    popUp.backGround = Dimmer(screen, 0.94f); // an offer may be waiting under it
    popUp.feedbackAudio = Sound(screen, "pop");

    const Node panel = Panel(screen, 900, 900, Tr("MISSIONS_TITLE"));
    popUp.visualParent = panel;
    Paragraph(panel, Tr("MISSIONS_BLURB"), 3, 52).Size(780, 220).At(0, -60);
    PrimaryButton(panel, "Open", Tr("MISSIONS_SHOW"))
        .Bottom(80)
        .OnClick({popUp, &ChallengesOnboardingPopup::OpenChallengesTabAnimation});
    // Needs at least three looks. At 260 apart and 220 wide, the bubbles leave gaps of 40.
    popUp.boosterIcon1 = BoosterBubble(panel, kBoosterLooks[0], 220).At(-260, 200);
    popUp.boosterIcon2 = BoosterBubble(panel, kBoosterLooks[1], 220).At(0, 200);
    popUp.boosterIcon3 = BoosterBubble(panel, kBoosterLooks[2], 220).At(260, 200);
}

} // namespace quarn
