/*
 * Builds the capture options as a full screen node with a scrolling panel, and wires its switches,
 * colour buttons and sliders to the handlers of one ExtraOptionsMenu component. OptionsMenu adds
 * that component first, lets Aim hand it the scene's objects, then calls the section builders,
 * which append to one list in call order and store widgets in the menu's fields. The finished
 * screen is left inactive and is handed to a CaptureOptionsEntry on an object of its own. The
 * stage must already hold its ball, camera, score, top bar and HUD, because they are looked up
 * while this is built.
 */
#include "content/debug/CaptureTools.h"

#include "content/navbar/NavBarScene.h"
#include "content/style/Style.h"
#include "gameplay/ball/mc.h"
#include "gameplay/theme/Scenery.h"
#include "gameplay/tower/TowerLock.h"
#include "ui/debug/ExtraOptionsMenu.h"
#include "ui/debug/ScreenShotMaker.h"

namespace quarn {
namespace {

using namespace palette;
using Menu = ExtraOptionsMenu;

// Over every screen of the scene, under the level maker.
constexpr int kMenuOrder = 250;
constexpr float kOffsetRange = 20, kAngleRange = 45, kFastestSpeed = 2;

void Heading(Node list, const Words& words) {
    Caption(list, words, 46).Height(76).Aligned(Align::Left);
}

/// A card with a switch, whose "On" look is the toggle's indicator.
void ToggleCard(Node grid, Menu& menu, std::string name, const Words& words, Ref<Object>& point,
                void (Menu::*flip)(Ref<Object>)) {
    const Node card = Plate(grid, kHollow, 30);
    Label(card, words, 44).Width(190).Left(24);
    const Node button = SwitchButton(card, std::move(name)).Right(14);
    // The off look lies under the on look, which the menu shows and hides.
    button.Find("Off")->SetActive(true);
    // `point` refers to a field of the menu, so this hands the indicator to the menu. It has to
    // come before the handler below, which copies the value: the other way round, the click would
    // pass on whatever the field held earlier.
    point = button.Find("On");
    // `flip` and `point` are copied because this call has long returned when the click comes; the
    // menu is referred to, as it lives on the screen above the card.
    button.OnClick({menu, [&menu, flip, point] { (menu.*flip)(point); }});
}

void Toggles(Node list, Menu& menu) {
    Heading(list, "Show");
    const Node grid = Grid(list, 2, {440, 130}, 20);
    ToggleCard(grid, menu, "Skin", "Ball", menu.toggleSkinPoint, &Menu::ToggleSkin);
    ToggleCard(grid, menu, "Spot", "Marks", menu.toggleSpotPoint, &Menu::ToggleSpot);
    ToggleCard(grid, menu, "Splash", "Splashes", menu.toggleSplashPoint, &Menu::ToggleSplash);
    ToggleCard(grid, menu, "Background", "Sky", menu.toggleBgPoint, &Menu::ToggleBackground);
    ToggleCard(grid, menu, "ProgressBar", "Level bar", menu.toggleProgressBarPoint, &Menu::ToggleProgressBar);
    ToggleCard(grid, menu, "ScoreText", "Score", menu.toggleScoreTextPoint, &Menu::ToggleScoreText);
    ToggleCard(grid, menu, "ScoreIncrement", "Points", menu.toggleScoreIncrementPoint,
               &Menu::ToggleScoreIncrement);
    ToggleCard(grid, menu, "RewardMessage", "Praise", menu.toggleRewardMessagePoint,
               &Menu::ToggleRewardMessage);
    ToggleCard(grid, menu, "GodMode", "Immortal", menu.toggleGodModePoint, &Menu::ToggleGodMode);
}

void Colors(Node list, Menu& menu) {
    Heading(list, "Next colours");
    // Three cells of 290 with two gaps of 20 take 910, close to the 900 of the switches' two
    // columns, so both grids fit the same list.
    const Node grid = Grid(list, 3, {290, 140}, 20);
    const auto button = [&](std::string name, const Words& words, Color color, void (Menu::*next)()) {
        ColorButton(grid, std::move(name), color, words).OnClick({menu, next}).Get<Text>().style.size = 46;
    };
    button("SkinColor", "Ball", kCoin, &Menu::ChangeSkinColor);
    button("SpotColor", "Mark", kRose, &Menu::ChangeSpotColor);
    button("SpotSprite", "Shape", kRose, &Menu::SwitchSpotSprite);
    button("SplashColor", "Splash", kMint, &Menu::ChangeSplashColor);
    button("BackgroundColor", "Sky", kSky, &Menu::ChangeBackgroundColor);
    button("TowerColor", "Tower", kVideo, &Menu::ChangeTowerColor);
}

/// A labelled slider from `lowest` to `highest`, then the row's value, and a reset button at its end.
Node SliderRow(Node list, const Words& words, std::string name, float lowest, float highest,
               Ref<Slider>& slider) {
    const Node row = Row(list, 16);
    Label(row, words, 44).Width(190).Aligned(Align::Left);
    // Fills the caller's field through the reference. The callers count on it being set on return,
    // since they add their listeners to it next.
    slider = SliderBar(row, std::move(name), 0).Size(400, 120);
    slider->minValue = lowest;
    slider->maxValue = highest;
    // Zero has to lie within the range, as it does in both uses: -range to range for the camera,
    // and 0 to 2 for the speed. The callers add their listeners after this, so the first value
    // reaches none of them.
    slider->SetValue(0, false);
    return row;
}

Node ResetButton(Node row, const std::string& name) {
    return IconButton(row, "Reset" + name, "restart", kSoftInk).Size(116);
}

/// A camera slider: what it is called, its slider's name and range, and the menu's parts and handlers for it.
struct CameraControl {
    const char* words;
    std::string name;
    float range;
    Ref<Slider> Menu::*slider;
    Ref<Text> Menu::*text;
    void (Menu::*set)(Ref<Slider>);
    void (Menu::*reset)(Ref<Slider>);
};

void CameraSliders(Node list, Menu& menu) {
    // Pointers to members let one loop build the six rows. A new camera slider needs one more
    // entry here, with its two widget fields and two handlers in the menu.
    const CameraControl controls[] = {{"Move X", "OffsetX", kOffsetRange, &Menu::sliderOffsetX,
                                       &Menu::offsetTextX, &Menu::SetOffsetX, &Menu::ResetOffsetX},
                                      {"Move Y", "OffsetY", kOffsetRange, &Menu::sliderOffsetY,
                                       &Menu::offsetTextY, &Menu::SetOffsetY, &Menu::ResetOffsetY},
                                      {"Move Z", "OffsetZ", kOffsetRange, &Menu::sliderOffsetZ,
                                       &Menu::offsetTextZ, &Menu::SetOffsetZ, &Menu::ResetOffsetZ},
                                      {"Tilt", "EulersX", kAngleRange, &Menu::sliderEulersX,
                                       &Menu::eulersTextX, &Menu::SetEulersX, &Menu::ResetEulersX},
                                      {"Pan", "EulersY", kAngleRange, &Menu::sliderEulersY,
                                       &Menu::eulersTextY, &Menu::SetEulersY, &Menu::ResetEulersY},
                                      {"Roll", "EulersZ", kAngleRange, &Menu::sliderEulersZ,
                                       &Menu::eulersTextZ, &Menu::SetEulersZ, &Menu::ResetEulersZ}};
    Heading(list, "Camera");
    for (const auto& [words, name, range, sliderOf, textOf, set, reset] : controls) {
        // A reference to the menu's own field, so that SliderRow stores the new slider there; the
        // handlers below then copy it.
        Ref<Slider>& slider = menu.*sliderOf;
        // The range is symmetric: a range of 20 gives a slider from -20 to 20, and 45 gives one
        // from -45 to 45, with the untouched camera in the middle.
        const Node row = SliderRow(list, words, name, -range, range, slider);
        menu.*textOf = Label(row, "0", 44).Width(110).Aligned(Align::Right);
        // `reset` and `slider` are copied, because the table they come from ends with this
        // function and the button outlives it.
        ResetButton(row, name).OnClick({menu, [&menu, reset, slider] { (menu.*reset)(slider); }});
        // The new value is dropped: the handler is given the slider itself instead, just as the
        // reset handler is.
        slider->onValueChanged.Add(menu, [&menu, set, slider](float) { (menu.*set)(slider); });
    }
}

void Speed(Node list, Menu& menu) {
    Heading(list, "Game");
    const Node row = SliderRow(list, "Speed", "GameSpeed", 0, kFastestSpeed, menu.gameSpeedSlider);
    // Stands in for the value that a camera row shows, which is also 110 wide, so that the reset
    // button lines up with those above.
    row.Child("Gap").Size(110, 10);
    ResetButton(row, "GameSpeed").OnClick({menu, &Menu::ResetGameSpeed});
    // SetGameSpeed is passed neither slider nor value, so the menu has just its gameSpeedSlider
    // field to go by, which SliderRow has filled above.
    menu.gameSpeedSlider->onValueChanged.Add(menu, [&menu](float) { menu.SetGameSpeed(); });
    ColorButton(list, "ResetData", kDanger, "Reset data", "alert")
        .Height(150)
        .OnClick({menu, &Menu::ResetData});
}

/// What the toggles switch, from the scene's own objects.
void Aim(Menu& menu, const Stage& stage) {
    const Node ball = stage.ball.object, camera = stage.camera.object;
    // The names must match those that the ball's builder gives its nodes. The model's parent is
    // taken, not the model, so the whole squash node is covered, and the shadow is sought from the
    // scene because it is no child of the ball.
    menu.skinSet = {stage.ball.anim->object.Parent(), ball.Find("Effects/Trail"),
                    stage.scene.Find("BallShadow")};
    // The two lists grow together, so one index means the same spray in both. These three emitters
    // carry a MaterialTint; the ball's confetti and shield sparks have none and are left out.
    for (const auto spray : {stage.ball.psSplash, stage.ball.extraSplash, stage.ball.extraSplashDeath}) {
        menu.splashSet.push_back(spray->object);
        menu.splashRenderers.push_back(spray->object.Get<MaterialTint>());
    }
    menu.backgroundSet = {camera.Find("Sky"), camera.Find("Background")};
    menu.scoreSet = {stage.score};
    menu.progressBar = stage.topBar.Find("Progress");
}

void OptionsMenu(const Stage& stage) {
    const Node screen = FullScreen(CanvasLayer(stage.scene, "CaptureOptions", kMenuOrder), "OptionsScreen");
    screen.Add<TowerLock>();
    auto& menu = screen.Add<Menu>();
    Aim(menu, stage);

    // Low, so that the tower shows above it while the camera moves, but clear of the navigation bar.
    const Node panel = Panel(screen, 1000, 900, "Capture options").Bottom(kNavBarHeight + 20);
    // Closing hides the screen and does not destroy it, so the reference that the entry holds
    // stays good for the next opening.
    CloseButton(panel, "CloseOptions").OnClick({menu, [screen] { screen->SetActive(false); }});
    const Scroller scroller = ScrollList(panel, 18);
    scroller.view.Fill(30, 34, 30, 96);
    const Node list = scroller.content;
    Toggles(list, menu);
    Colors(list, menu);
    CameraSliders(list, menu);
    Speed(list, menu);

    // The entry sits outside the screen, on an object that stays active while the screen is
    // hidden. The screen is switched off last, once its sections are built.
    stage.scene.Child("CaptureOptionsEntry").Add<CaptureOptionsEntry>().menu = screen.Inactive();
}

} // namespace

void AddCaptureTools(const Stage& stage) {
    OptionsMenu(stage);
    stage.scene.Child("ScreenShotMaker").Add<ScreenShotMaker>().canvas = stage.hud->Parent();
}

} // namespace quarn
