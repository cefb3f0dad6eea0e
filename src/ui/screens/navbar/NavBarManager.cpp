/*
 * Shows and hides the bar by fading its canvas group, records which tab is selected, and slides a
 * cloud across the screen when the game moves between map and gameplay. The manager takes the
 * canvas group from the switcher once and then fades that same group. Hiding ends by deactivating
 * the object, so showing has to activate it again before the fade. The four cloud methods share
 * one slide, which remembers where the cloud last came to rest.
 */
#include "ui/screens/navbar/NavBarManager.h"

#include "framework/config/RemoteConfigsLoader.h"
#include "framework/flow/SceneLoader.h"
#include "framework/prefs/PreferencesKeys.h"
#include "meta/missions/MissionsTab.h"
#include "ui/screens/Showing.h"
#include "ui/screens/navbar/BouncingBallSpriteTween.h"
#include "ui/screens/navbar/NavBarTabs.h"

namespace quarn {
namespace {

void PutAway(CanvasGroup& group) {
    group.alpha = 0;
    group.object.SetActive(false);
}

} // namespace

void NavBarCanvasSwitcher::OnCreate() {
    PutAway(*transparentCanvas_navBarCanvas);
    Object& bar = *transparentCanvas_rectTranform;
    // Added to the authored position, so this must run only once for a bar. With the default
    // modifiers it moves by -250 on Android and in the editor, and by -170 elsewhere.
    bar.SetAnchoredPosition(bar.AnchoredPosition() + Vec2{0, BottomOffset()});
}

float NavBarCanvasSwitcher::BottomOffset() const {
    const bool sitsLower = device->platform == Platform::Android || device->isEditor;
    return float(bottomModifier + (sitsLower ? bottomModifierTransparentNavBar : 0));
}

Ref<CanvasGroup> NavBarCanvasSwitcher::GetCanvasGroup() {
    transparentCanvas_navBarCanvas->object.SetActive(true);
    return transparentCanvas_navBarCanvas;
}

void NavBarManager::OnCreate() {
    loadingVisual->object.SetActive(false);
    loadingAnimationTween->object.SetActive(false);
    lateralFade->material->SetFloat("_FadeOut", -1);
    navBarCanvas = canvasSwitcher->GetCanvasGroup();
}

void NavBarManager::OnFirstFrame() {
    // Shown at once over the map when it is the main menu, or when a reload of the map stays on it; otherwise
    // when a level hands back to the map.
    const auto router = SceneLoader::Instance();
    // Without a scene loader this is false, and the remote setting alone decides whether the bar
    // shows here.
    const bool stayingOnMap = router && !router->IsInOrEnteringGameplay();
    if (!Remote::WyxCasualUIConfig->IsSagaMapMainMenu && !stayingOnMap) return;
    ShowNavBar();
    SetFocusOn(NavBarButtonType::Map, true);
}

void NavBarManager::ShowNavBar() {
    canvasSwitcher->GetCanvasGroup()->interactable = true;
    FadeBar(1);
    if (Keys::RACE_JUST_FINISHED.IsSet()) ShowRaceOverIcon();
    onNavBarShowed.Raise();
}

void NavBarManager::HideNavBar() {
    // Input goes at once, while the object stays active until the fade completes.
    navBarCanvas->interactable = false;
    FadeBar(0).OnComplete(this, [this] { SwitchOff(); });
}

void NavBarManager::CheatHideNavBar() {
    navBarCanvas->interactable = false;
    // A fade still running would go on changing the alpha that SwitchOff sets to 0.
    tween::Kill(navBarCanvas);
    SwitchOff();
}

Tween NavBarManager::FadeBar(float alpha) {
    tween::Kill(navBarCanvas); // a hide left running would switch off a bar that has been shown since
    return tween::Fade(navBarCanvas, alpha, kFadeSeconds);
}

void NavBarManager::SwitchOff() {
    PutAway(*navBarCanvas);
    onNavBarHided.Raise();
}

void NavBarManager::SetFocusOn(NavBarButtonType newButtonType, bool force) {
    if (missionNavBarButton) missionNavBarButton->CheckForNavBarMissionButton();
    if (!force && newButtonType == currentlySelected) return;
    const auto tabs = navBarCanvas->object.GetAllInChildren<NavBarLegacyGenericButton>(false);
    const auto tab = std::ranges::find(tabs, newButtonType, [](auto each) { return each->buttonType; });
    // A type without a tab changes no look, but is still recorded below. The record has to come
    // after this call, because SetSelectedVisual unfocuses all tabs and that leaves Play in
    // currentlySelected.
    if (tab != tabs.end()) (*tab)->SetSelectedVisual();
    currentlySelected = newButtonType;
}

void NavBarManager::SetAllButtonUnfocus() {
    for (const auto tab : object.GetAllInChildren<NavBarLegacyGenericButton>(false))
        if (&tab->object != &object) tab->ResetAnimationTween();
    currentlySelected = NavBarButtonType::Play;
}

void NavBarManager::FadeToPlayStart() {
    SlideCloud(1, 0);
}
void NavBarManager::FadeToPlayEnd() {
    SlideCloud(0, -1, kUncoverDelay);
}
void NavBarManager::FadeToSagaMapStart() {
    // The scene loader is called back only when the cloud covers the screen.
    SlideCloud(-1, 0, 0, {SceneLoader::Instance(), &SceneLoader::FadeToSagaMapOver});
}
void NavBarManager::FadeToSagaMapEnd() {
    SlideCloud(0, 1);
}

void NavBarManager::SlideCloud(int from, int to, float delay, Action onArrival) {
    // The position is that of the last finished slide, so asking for the place where the cloud
    // already rests does nothing, and onArrival is not called either.
    if (!useLateralAnimation || currentCloudXPos == to) return;
    transitionBlocker->SetActive(true);
    // On the way to gameplay the cloud runs from 2200 to 0, and after the delay from 0 to -2200.
    // On the way to the map it comes back from -2200 to 0 and leaves towards 2200.
    cloudTransition->SetAnchoredPosition({float(from) * kCloudTravel, 0});
    tween::AnchorMoveX(cloudTransition, float(to) * kCloudTravel, kCloudSeconds)
        .Delay(delay)
        .Eased(cloudTransitionEase)
        .OnComplete(this, [=, this] {
            // Three of the four slides pass no action, so an empty Action must be callable.
            onArrival();
            currentCloudXPos = to;
            if (to != 0) transitionBlocker->SetActive(false);
        });
}

bool NavBarManager::IsOnSagaMap() const {
    return !SceneLoader::Instance()->IsInOrEnteringGameplay();
}

void NavBarButtonsManager::OnFirstFrame() {
    const bool mapIsMenu = Remote::WyxCasualUIConfig->IsSagaMapMainMenu;
    const bool hasLeagues = Remote::WyxLeagueConfig->Enabled;
    SetActiveIfAny(LeagueButtonObject, hasLeagues);
    SetActiveIfAny(HomeButtonObject, !mapIsMenu);
    // Keeps the number of optional tabs odd when all three objects exist: leagues without the map
    // as menu show all three, and each other combination shows exactly one.
    SetActiveIfAny(ComingSoonButtonObject, mapIsMenu != hasLeagues);
}

void NavBarDefaultStateSetter::OnCreate() {
    PutAway(*object.Get<CanvasGroup>());
}

} // namespace quarn
