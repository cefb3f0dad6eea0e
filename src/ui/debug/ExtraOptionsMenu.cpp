/*
 * Runs a menu of switches, colour choices, camera sliders and game speed whose settings outlast a
 * restart. Constant tables tie each switch or slider to its stored key, its widget and the code
 * that applies it, so the many handlers are one-line calls into Flip, Move or Reset. The first
 * frame reads the stored values and sends them down the same Apply and Move paths as a user's
 * change. Each change is applied and stored at once; there is no separate save step.
 */
#include "ui/debug/ExtraOptionsMenu.h"

#include "framework/services/QuarnAdsManager.h"
#include "framework/startup/SceneNames.h"
#include "gameplay/ball/mc.h"
#include "gameplay/camera/MainCamera.h"
#include "gameplay/theme/colorSchemen.h"
#include "rewards/keychest/ChestItems.h"
#include "rewards/skins/ChallengeManager.h"

namespace quarn {

// One on/off setting. `point` is a pointer to member, so that the constant table can name a mark
// without having a menu at hand; it is resolved against `this` when the settings are loaded.
struct ExtraOptionsMenu::Switch {
    PrefKey key;
    bool byDefault;
    Ref<Object> ExtraOptionsMenu::*point;
    void (*apply)(ExtraOptionsMenu&, bool on);
};

// One camera value with its slider and text. `apply` is a setter of MainCamera, called on the
// current instance at each move.
struct ExtraOptionsMenu::Axis {
    std::string_view key;
    Ref<Text> ExtraOptionsMenu::*text;
    Ref<Slider> ExtraOptionsMenu::*slider;
    void (MainCamera::*apply)(float value);
};

namespace {

using Menu = ExtraOptionsMenu;

void Show(const std::vector<Ref<Object>>& objects, bool on) {
    for (const Ref<Object> each : objects) each->SetActive(on);
}

// In the order in which they are loaded.
const Menu::Switch kSkin{Menu::kSkinKey, true, &Menu::toggleSkinPoint,
                         [](Menu& menu, bool on) { Show(menu.skinSet, on); }};
// The spots already on the tower go whichever way the switch is turned, also when the setting is
// loaded.
const Menu::Switch kSpot{Menu::kSpotKey, true, &Menu::toggleSpotPoint, [](Menu&, bool on) {
                             mc::Instance()->RemoveSpots();
                             mc::Instance()->isSpotAvailable = on;
                         }};
const Menu::Switch kSplash{Menu::kSplashKey, true, &Menu::toggleSplashPoint,
                           [](Menu& menu, bool on) { Show(menu.splashSet, on); }};
const Menu::Switch kBackground{Menu::kBackgroundKey, true, &Menu::toggleBgPoint,
                               [](Menu& menu, bool on) { Show(menu.backgroundSet, on); }};
const Menu::Switch kProgressBar{Menu::kProgressBarKey, true, &Menu::toggleProgressBarPoint,
                                [](Menu& menu, bool on) { menu.progressBar->SetActive(on); }};
const Menu::Switch kScoreText{Menu::kScoreTextKey, true, &Menu::toggleScoreTextPoint,
                              [](Menu& menu, bool on) { Show(menu.scoreSet, on); }};
const Menu::Switch kScoreIncrement{Menu::kScoreIncrementKey, true, &Menu::toggleScoreIncrementPoint,
                                   [](Menu&, bool on) { mc::Instance()->isScoreIncrementAvailable = on; }};
const Menu::Switch kRewardMessage{Menu::kRewardMessageKey, true, &Menu::toggleRewardMessagePoint,
                                  [](Menu&, bool on) { mc::Instance()->isRewardMessageAvailable = on; }};
// The one switch that starts off when nothing is stored.
const Menu::Switch kGodMode{Menu::kGodModeKey, false, &Menu::toggleGodModePoint,
                            [](Menu&, bool on) { mc::Instance()->isImmortal = on; }};
// OnFirstFrame walks this list, so a switch left out of it would still flip and be stored, but not
// be restored at the next start.
const Menu::Switch* const kSwitches[] = {&kSkin,           &kSpot,          &kSplash,
                                         &kBackground,     &kProgressBar,   &kScoreText,
                                         &kScoreIncrement, &kRewardMessage, &kGodMode};

const Menu::Axis kOffsetX{Menu::kOffsetXKey, &Menu::offsetTextX, &Menu::sliderOffsetX,
                          &MainCamera::SetOffsetX};
const Menu::Axis kOffsetY{Menu::kOffsetYKey, &Menu::offsetTextY, &Menu::sliderOffsetY,
                          &MainCamera::SetOffsetY};
const Menu::Axis kOffsetZ{Menu::kOffsetZKey, &Menu::offsetTextZ, &Menu::sliderOffsetZ,
                          &MainCamera::SetOffsetZ};
const Menu::Axis kEulersX{Menu::kEulersXKey, &Menu::eulersTextX, &Menu::sliderEulersX,
                          &MainCamera::SetEulersX};
const Menu::Axis kEulersY{Menu::kEulersYKey, &Menu::eulersTextY, &Menu::sliderEulersY,
                          &MainCamera::SetEulersY};
const Menu::Axis kEulersZ{Menu::kEulersZKey, &Menu::eulersTextZ, &Menu::sliderEulersZ,
                          &MainCamera::SetEulersZ};
// The same holds here: an axis that is missing from this list is not restored.
const Menu::Axis* const kAxes[] = {&kOffsetX, &kOffsetY, &kOffsetZ, &kEulersX, &kEulersY, &kEulersZ};

/// A stored choice among `count` sets; one out of range, from an older list or an edited store, is the first.
int StoredIndex(PrefKey key, std::size_t count) {
    const int index = key.Get();
    // With 5 sets, 4 is kept while 5 and -1 become 0. `cmp_less` compares by value, where a plain
    // `<` would turn the signed index into an unsigned one. An empty list also gives 0.
    return index >= 0 && std::cmp_less(index, count) ? index : 0;
}

} // namespace

// Needs the ball, the colour schemes and the main camera to exist, since it reaches into each of
// them. Showing this menu for the first time also turns advertisements off and applies the stored
// settings to the running attempt.
void ExtraOptionsMenu::OnFirstFrame() {
    QuarnAdsManager::isAdsAvailable = false;
    gameSpeedSlider->SetValue(time::Scale(), false);

    for (const Switch* toggle : kSwitches) {
        // A stored 1 means on. A key that was never written takes the switch's default, and Apply
        // then writes that down.
        const bool on = toggle->key.Get(toggle->byDefault) == 1;
        (this->*toggle->point)->SetActive(on);
        Apply(*toggle, on);
    }

    colorSchemen& schemes = *colorSchemen::Instance();
    schemes.SetSpot(StoredIndex(kSpotSpriteKey, schemes.spotMaterials.size()));
    // Skin, spot and splash colours are picks from the same list, `mcC`, so they share its size as
    // their limit but have a key each.
    schemes.SetSkinColor(StoredIndex(kSkinColorKey, schemes.mcC.size()));
    schemes.SetSpotColor(StoredIndex(kSpotColorKey, schemes.mcC.size()));
    schemes.SetSplashColor(splashRenderers, StoredIndex(kSplashColorKey, schemes.mcC.size()));
    schemes.SetBackgroundColor(StoredIndex(kBackgroundColorKey, schemes.background.size()));
    schemes.SetTowerColors(StoredIndex(kTowerColorKey, colorSchemen::kSchemeCount));

    for (const Axis* axis : kAxes) {
        const Ref<Slider> slider = this->*axis->slider;
        // Move takes its value from the slider, so the slider has to be set first. What reaches
        // the camera and the store is what the slider then holds.
        slider->SetValue(prefs::GetFloat(axis->key, 0), false);
        Move(*axis, slider);
    }

    // The speed set above was the one in force; this replaces it with the stored one, or 1 if
    // there is none, and SetGameSpeed reads it back from the slider.
    gameSpeedSlider->SetValue(prefs::GetFloat(kGameSpeedKey, 1), false);
    SetGameSpeed();
}

// The mark's visibility is the state: a shown mark means on, and the new state is its opposite.
// Callers must therefore pass the mark that belongs to the switch.
void ExtraOptionsMenu::Flip(const Switch& toggle, Ref<Object> point) {
    const bool on = !point->IsActive();
    point->SetActive(on);
    Apply(toggle, on);
}

void ExtraOptionsMenu::Apply(const Switch& toggle, bool on) {
    toggle.apply(*this, on);
    // Stored as 1 or 0, the form that OnFirstFrame tests for.
    toggle.key.Set(on);
}

void ExtraOptionsMenu::ToggleSkin(Ref<Object> point) {
    Flip(kSkin, point);
}
void ExtraOptionsMenu::ToggleSpot(Ref<Object> point) {
    Flip(kSpot, point);
}
void ExtraOptionsMenu::ToggleSplash(Ref<Object> point) {
    Flip(kSplash, point);
}
void ExtraOptionsMenu::ToggleBackground(Ref<Object> point) {
    Flip(kBackground, point);
}
void ExtraOptionsMenu::ToggleProgressBar(Ref<Object> point) {
    Flip(kProgressBar, point);
}
void ExtraOptionsMenu::ToggleScoreText(Ref<Object> point) {
    Flip(kScoreText, point);
}
void ExtraOptionsMenu::ToggleScoreIncrement(Ref<Object> point) {
    Flip(kScoreIncrement, point);
}
void ExtraOptionsMenu::ToggleRewardMessage(Ref<Object> point) {
    Flip(kRewardMessage, point);
}
void ExtraOptionsMenu::ToggleGodMode(Ref<Object> point) {
    Flip(kGodMode, point);
}

void ExtraOptionsMenu::SwitchSpotSprite() {
    mc::Instance()->RemoveSpots();
    // The scheme object picks the next set and returns a number, which is stored and goes through
    // StoredIndex at the next start. The colour handlers below work the same way.
    kSpotSpriteKey.Set(colorSchemen::Instance()->ChangeSpot());
}
void ExtraOptionsMenu::ChangeSkinColor() {
    kSkinColorKey.Set(colorSchemen::Instance()->SwitchSkinColor());
}
void ExtraOptionsMenu::ChangeSpotColor() {
    kSpotColorKey.Set(colorSchemen::Instance()->ChangeSpotColor());
}
void ExtraOptionsMenu::ChangeSplashColor() {
    kSplashColorKey.Set(colorSchemen::Instance()->ChangeSplashColor(splashRenderers));
}
void ExtraOptionsMenu::ChangeBackgroundColor() {
    kBackgroundColorKey.Set(colorSchemen::Instance()->SwitchBackground());
}
void ExtraOptionsMenu::ChangeTowerColor() {
    kTowerColorKey.Set(colorSchemen::Instance()->SwitchTowerColors());
}

// Rounds to one decimal: 0.25 becomes 2.5, then 2, and shows as 0.2, while 0.75 becomes 7.5, then
// 8, and shows as 0.8. A value of -0.04 shows as 0.
std::string ExtraOptionsMenu::ValueText(float value) {
    // The default rounding of the floating-point environment takes halves to even; adding 0 loses a minus
    // on a zero.
    return fmt::format("{}", float(std::nearbyint(double(value) * 10) / 10) + 0.f);
}

// Just the text is rounded; the camera and the store get the slider's full value.
void ExtraOptionsMenu::Move(const Axis& axis, Ref<Slider> slider) {
    const float value = slider->Value();
    (*MainCamera::Instance().*axis.apply)(value);
    (this->*axis.text)->text = ValueText(value);
    prefs::SetFloat(axis.key, value);
}

// Goes through Move after the slider is at 0, so that camera, text and store follow it.
void ExtraOptionsMenu::Reset(const Axis& axis, Ref<Slider> slider) {
    slider->SetValue(0, false);
    Move(axis, slider);
}

// The slider comes from the caller, while the axis settles the camera setter, the text and the
// key. The two must belong together, or one axis would take another's value.
void ExtraOptionsMenu::SetOffsetX(Ref<Slider> slider) {
    Move(kOffsetX, slider);
}
void ExtraOptionsMenu::SetOffsetY(Ref<Slider> slider) {
    Move(kOffsetY, slider);
}
void ExtraOptionsMenu::SetOffsetZ(Ref<Slider> slider) {
    Move(kOffsetZ, slider);
}
void ExtraOptionsMenu::SetEulersX(Ref<Slider> slider) {
    Move(kEulersX, slider);
}
void ExtraOptionsMenu::SetEulersY(Ref<Slider> slider) {
    Move(kEulersY, slider);
}
void ExtraOptionsMenu::SetEulersZ(Ref<Slider> slider) {
    Move(kEulersZ, slider);
}
void ExtraOptionsMenu::ResetOffsetX(Ref<Slider> slider) {
    Reset(kOffsetX, slider);
}
void ExtraOptionsMenu::ResetOffsetY(Ref<Slider> slider) {
    Reset(kOffsetY, slider);
}
void ExtraOptionsMenu::ResetOffsetZ(Ref<Slider> slider) {
    Reset(kOffsetZ, slider);
}
void ExtraOptionsMenu::ResetEulersX(Ref<Slider> slider) {
    Reset(kEulersX, slider);
}
void ExtraOptionsMenu::ResetEulersY(Ref<Slider> slider) {
    Reset(kEulersY, slider);
}
void ExtraOptionsMenu::ResetEulersZ(Ref<Slider> slider) {
    Reset(kEulersZ, slider);
}

void ExtraOptionsMenu::SetGameSpeed() {
    time::SetScale(gameSpeedSlider->Value());
    prefs::SetFloat(kGameSpeedKey, gameSpeedSlider->Value());
}

// Sets the scale, the slider and the stored value each by hand, without going through
// SetGameSpeed.
void ExtraOptionsMenu::ResetGameSpeed() {
    time::SetScale(1);
    gameSpeedSlider->SetValue(1, false);
    prefs::SetFloat(kGameSpeedKey, 1);
}

void ExtraOptionsMenu::ResetData() {
    gameSpeedSlider->SetValue(1, false);
    time::SetScale(1);
    // The order matters: the store is emptied before the challenges load again, so that they read
    // the empty state, and the scene changes last, once the managers have let go of the old one.
    prefs::DeleteAll();
    // What the managers that outlive the scene hold of the old state would otherwise be written back.
    if (const Ref<ChallengeManager> challenges = scenes::Find<ChallengeManager>()) challenges->Load();
    Zorvik::Chest::ChestManager::SetKeys(0);
    scenes::Load(kPreloadScene);
}

void CaptureOptionsEntry::OnCreate() {
    Tarnmoss().AddDebugButton(kLabel, {this, &CaptureOptionsEntry::Open});
}

// Swaps one panel for the other: the menu opens and the debugger that held the button closes.
void CaptureOptionsEntry::Open() {
    menu->SetActive(true);
    Tarnmoss().CloseDebugger();
}

} // namespace quarn
