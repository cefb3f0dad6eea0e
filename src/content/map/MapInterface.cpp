/*
 * Lays out the map's interface: the coin counter, the zone ribbon, the play and go-to buttons, the
 * settings row and the tutorial's hints. MapInterface creates the canvas and the play button, then
 * hands that button to the view, the main menu, the chest road and the tutorial, which all refer
 * to the same node. The helpers build widgets and store them in the managers' fields; what is
 * shown, and when, is left to those managers, so many widgets start inactive.
 */
#include "content/map/MapContent.h"
#include "content/navbar/NavBarScene.h"
#include "content/props/Props.h"
#include "framework/flow/SceneLoader.h"
#include "meta/map/IntroductionManager.h"
#include "meta/map/SagaMapButtons.h"
#include "meta/map/SagaMapTouchManager.h"
#include "meta/map/SagaMapView.h"
#include "meta/map/SagaMapZoningManager.h"
#include "rewards/trophyroad/TrophiesRoadManager.h"
#include "ui/screens/navbar/MainMenuMode.h"

namespace quarn {
namespace {

/// Play and the two go-to buttons take turns in one place.
Node InActionCorner(Node button) {
    // Sits 22 above the navigation bar, and starts hidden until the view picks which of the three
    // to show.
    return button.Size(430, 156).BottomRight(36, kNavBarHeight + 22).Inactive();
}

// Both go-to buttons do the same thing, and differ only in the arrow, which tells the player which
// way the level lies.
Node GoToButton(Node canvas, std::string name, std::string_view arrow, SagaMapView& view) {
    return InActionCorner(
               ColorButton(canvas, std::move(name), palette::kOrange, Tr("MAP_GO_TO_LEVEL"), arrow))
        .OnClick({view, [&view] { view.UpdateCurrentMax(false); }});
}

// One node fills the three fields, since the ribbon carries its own text. It starts inactive and
// shrunk almost to nothing, so it has to be both activated and scaled up to be seen.
void ZoneRibbon(Node canvas, SagaMapZoningManager& zoning) {
    const Node ribbon = Ribbon(canvas, "").Size(720, 150).Top(176).Scaled(0.001f).Inactive();
    ribbon.Get<Text>().style.size = 58;
    zoning.zoneRibbon = ribbon;
    zoning.zoneRibbonImage = ribbon;
    zoning.zoneNameText = ribbon;
}

void MainMenu(Node canvas, Node play) {
    const Node holder = canvas.Child("MainMenuManager").Fill();
    auto& manager = holder.Add<SagaMapMainMenuManager>();
    const Node menu = Row(holder, 20).Named("MainMenu").Size(610, 132).TopLeft(36, 36);
    // Packs the icons to the left, so that the first three keep their places whether or not the
    // privacy button follows them.
    menu.Get<StackLayout>().alignment.x = 0;
    manager.MainMenuObject = menu;
    manager.PlayLevelButton = play;
    manager.ClickAudioSource = Sound(holder, "tick");

    const Node sound = IconButton(menu, "Sound", "sound_on")
                           .OnClick({manager, &SagaMapMainMenuManager::OnToggleSoundsClick});
    // The icon is found by name so that the manager can swap its sprite between the on and off
    // versions stored below. The button itself stays the same.
    manager.soundIcon = sound.Find("Icon");
    manager.soundOnSprite = Sprite::Named("icons/sound_on");
    manager.soundOffSprite = Sprite::Named("icons/sound_off");
    const Node vibration = IconButton(menu, "Vibration", "vibration")
                               .OnClick({manager, &SagaMapMainMenuManager::OnToggleVibrationClick});
    manager.vibrationIcon = vibration.Find("Icon");
    manager.vibrationOnSprite = Sprite::Named("icons/vibration");
    manager.vibrationOffSprite = Sprite::Named("icons/vibration_off");
    IconButton(menu, "GameServices", "podium")
        .OnClick({manager, &SagaMapMainMenuManager::OnShowGameCenterClick});
    // The button exists only where privacy rules apply, so nothing else may count on finding it.
    if (Tarnmoss().PrivacyApplies())
        IconButton(menu, "Privacy", "privacy").OnClick({manager, &SagaMapMainMenuManager::OnShowGDPRClick});
}

// What the step of the tutorial asks is read as the step's heading, which notices keep clear of.
Node HintWords(Node hint, const Words& words) {
    const Node pill =
        Pill(hint, palette::kInk.WithAlpha(0.72f)).Size(700, 104).Top(350).Marked(canvas::Role::Heading);
    Label(pill, words, 52).Tint(kWhite).Fill(44, 0, 44, 0);
    return hint;
}

// Prepares three hints, for scrolling, selecting a level and pressing play, and gives each to the
// IntroductionManager. They start inactive, so none shows until its step comes.
void Tutorial(Node world, Node canvas, Node play) {
    auto& tutorial = world.Child("Introduction").Add<IntroductionManager>();

    const Node scroll = HintWords(canvas.Child("ScrollHint").Fill().Inactive(), Tr("MAP_HINT_SCROLL"));
    Icon(scroll, "hand", 380).At(340, 240).Scaled(0.6f).Add<LearnToScrollAnimation>();
    tutorial.learnToScroll = scroll;

    // The hand is in the world, and takes its words along on a canvas of their own.
    const Node select = world.Child("SelectHint").Inactive();
    // The canvas is a child of the hint, so the words appear and vanish together with the hand.
    HintWords(CanvasLayer(select, "Words"), Tr("MAP_HINT_SELECT"));
    const Node hand = WorldSprite(select, "Hand", "icons/hand", 0.95f).Scaled(0.8f).At(0, chart::kDeckLevel);
    hand.Get<SpriteRenderer>().facesCamera = true;
    hand.Get<SpriteRenderer>().sortOrder = chart::kHints;
    hand.Add<LearnToSelectALevel>().posModifier = {0.32f, chart::kDeckLevel + 0.5f, -0.85f};
    tutorial.learnToSelectLevel = select;

    // Hung on the play button, so it follows the button and is hidden whenever the button is.
    tutorial.learnToPressPlay = PointingHand(play).Top(-170).Inactive();
}

} // namespace

Node MapInterface(Node parent, SceneLoader& router, SagaMapView& view, SagaMapZoningManager& zoning) {
    const Node canvas = CanvasLayer(parent, "MapCanvas");
    const Node counter = CoinCounter(canvas);
    counter.Add<SagaMapCurrency>().currencyText = counter;
    ZoneRibbon(canvas, zoning);

    // Made before the helpers below are called, because the menu, the chest road and the tutorial
    // each take it.
    const Node play = InActionCorner(PrimaryButton(canvas, "Play", Tr("PLAY")))
                          .OnClick({router, &SceneLoader::LoadSelectedLevel});
    view.playButton = play;
    view.goToMaxLevelButtonDown = GoToButton(canvas, "GoDown", "arrow_down", view);
    view.goToMaxLevelButtonUp = GoToButton(canvas, "GoUp", "arrow_up", view);

    MainMenu(canvas, play);
    auto& chestRoad = canvas.Add<ChestRoadManager>();
    chestRoad.playButton = play;
    chestRoad.clickBlocker = Blocker(canvas).Inactive();
    Tutorial(parent, canvas, play);
    // Has to come after Tutorial, which is what adds the pointing hand to the play button; before
    // that there is none to find.
    router.tutoPlayHand = play.Find("PointingHand");

    const Node cursor = canvas.Child("EditorCursor");
    cursor.Add<EditorCursor>();
    // Fully transparent at first, so the cursor exists without being seen.
    Icon(cursor, "hand", 160).At(16, -72).Tint(kWhite.WithAlpha(0));
    return canvas;
}

} // namespace quarn
