/*
 * Fills the preload scene with the session's services and the loading screen. BuildPreloadScene
 * adds the services first, then Preload, and hands it the loading view and the names of two
 * scenes. Service gives each component a child object of its own and returns the component, so
 * that its fields can be set on the spot. Keep the order in AddServices, as at least one service
 * reads what an earlier one fetches.
 */
#include "content/startup/PreloadScene.h"

#include "content/debug/Cheats.h"
#include "content/profiles/Profiles.h"
#include "content/screens/CoinFlyIn.h"
#include "content/style/Style.h"
#include "framework/config/FeatureManager.h"
#include "framework/config/RemoteConfigsLoader.h"
#include "framework/performance/FpsController.h"
#include "framework/prefs/SavingNotice.h"
#include "framework/services/AdPlacements.h"
#include "framework/services/AppRatingManager.h"
#include "framework/services/CurrencyManager.h"
#include "framework/services/HapticController.h"
#include "framework/services/QuarnAdsManager.h"
#include "framework/services/QuarnAnalyticsManager.h"
#include "framework/startup/PlaneModeController.h"
#include "framework/startup/Preload.h"
#include "framework/startup/SceneNames.h"

namespace quarn {
namespace {

using namespace palette;

/// The first levels are played without an interstitial.
constexpr int kOnboardingLevels = 3;

/// On an object of its own, since each decides for itself whether to outlive the scene.
template <class T>
T& Service(Node scene) {
    // The object is named after the component's type, and the component is added before the caller
    // can set its fields.
    return scene.Child(ShortName(typeid(T))).Add<T>();
}

void AddServices(Node scene) {
    Service<RemoteConfigsLoader>(scene);
    // The rater shares the publisher's object instead of getting one of its own.
    Service<sdk::TarnmossBehaviour>(scene).object.Add<sdk::AppRater>();
    Service<AppManager>(scene);
    Service<SavingNotice>(scene);
    Service<FeatureManager>(scene);
    Service<QuarnAdsManager>(scene).m_BaseAdData = {kOnboardingLevels};
    Service<QuarnAnalyticsManager>(scene);
    Service<TarnmossMediator>(scene);
    Service<HapticController>(scene);
    Service<FpsController>(scene);
    Service<OldDebts>(scene);
    // After the publisher's object, whose first frame fetches the record that this reads.
    Service<AppRatingManager>(scene);

    AddCheats(scene);
    AddProfiles(scene);
    RewardedCoinsOverlay(scene);
    auto& inactivity = Service<InactivityScreenController>(scene);
    inactivity._root = FullScreen(inactivity.object, "Root");

    auto& gate = Service<PlaneModeController>(scene);
    const Node popUp = CanvasLayer(gate.object, "PopUpBlocker", 100);
    gate.PopUpBlocker = popUp;
    // Comes before the panel, so that it dims what lies behind and not the panel itself.
    Dimmer(popUp);
    const Node panel = Panel(popUp, 860, 520);
    // Both texts are the defaults of a freshly made PlaneModeConfig.
    Paragraph(panel, PlaneModeConfig{}.TopText, 2, 56).Top(90);
    Caption(panel, PlaneModeConfig{}.BottomText).Bottom(110);
}

// One hop, for t from 0 to 1. The height is a parabola: 150 at both ends and 150 + 1100 * 0.25 =
// 425 at the top.
void Bounce(Object& ball, float t) {
    // Measures how near t is to either end. On landing the ball is a quarter wider and a quarter
    // lower, at t = 1/24 half as much, and from 1/12 on it is round. Both ends give the same pose,
    // so the loop has no jump.
    const float squash = std::max(0.f, 1 - std::min(t, 1 - t) * 12) * 0.25f;
    ball.SetAnchoredPosition({0, 150 + 1100 * t * (1 - t)});
    ball.SetLocalScale({1 + squash, 1 - squash, 1});
}

LoadingView& LoadingScreen(Node scene) {
    const Node canvas = CanvasLayer(scene, "Canvas");
    Backdrop(canvas);
    Sunburst(canvas, 1500, kWhite.WithAlpha(0.1f)).At(0, 200);
    // The darker pill lies lower and is drawn first, so it shows as an edge under the lighter one.
    Pill(canvas, kMint.Darker(0.35f)).Size(460, 76).At(0, 34);
    Pill(canvas, kMint).Size(460, 64).At(0, 50);
    const Node ball = Circle(canvas, 150, kCoin).At(0, 300);
    // A child of the ball, so it hops and squashes with it.
    Glow(ball, 110, kWhite.WithAlpha(0.8f)).At(-24, 28);
    ball.Add<Animator>().AddState({.name = "Bounce", .seconds = 0.68f, .pose = Bounce, .loops = true});
    Picture(canvas, "title/logo").Size(800, 252).At(0, -190);
    OutlinedLabel(canvas, Tr("LOADING"), 48).Bottom(220);

    // The view starts hidden, as every view does, so the picture above stays outside it.
    const Node trails = FullScreen(canvas, "LoadingView");
    auto& view = trails.Add<LoadingView>();
    view.m_Group = trails;
    // The view only refers to the sparkles. They hang on the canvas, and so are not hidden along
    // with the view's group.
    view.m_TrailParticles = {Sparkles(canvas, 380).At(0, 200)};
    return view;
}

} // namespace

void BuildPreloadScene(Node scene) {
    AddServices(scene);
    auto& preload = Service<Preload>(scene);
    preload.m_MainCanvasWindow = LoadingScreen(scene);
    preload.m_SagaMapLoadingData.m_SceneName = kSagaMapScene;
    preload.m_NavBarSceneLoadingData.m_SceneName = kNavBarScene;
}

} // namespace quarn
