/*
 * Builds the revive screen, where a timed offer and a restart button each have a window that fades
 * on its own. Offer fills the view's fields for the bar, the pips and the heart; NoOffer then puts
 * a skull in the same area, which grows whenever the offer's window is not visible. The clicks go
 * to ReviveView.
 */
#include "content/screens/Motion.h"
#include "content/screens/Screens.h"
#include "content/style/Style.h"
#include "gameplay/ball/mc.h"
#include "ui/screens/ReviveView.h"

namespace quarn {
namespace {

constexpr int kSteps = 4;

/// One second of the offer: it swells and vanishes, with a tick, when that second is up.
Node StepPip(Node row) {
    const Node pip = Circle(row, 30, palette::kGold);
    // InBack dips below 0 before it climbs to 1, so the scale first rises above 1 and then falls
    // to 0.
    const auto burst = [](Object& self, float t) { self.SetLocalScale(1 - Evaluate(Ease::InBack, t, 6)); };
    // Visibility is asked when the cue fires, so a pip that bursts while the view is hidden makes
    // no sound.
    const Action tick{*pip, [] {
                          if (ReviveView::Instance()->IsVisible()) audio::Play("tick");
                      }};
    pip.Add<Animator>().AddState({.name = "Burst", .seconds = 0.3f, .pose = burst, .cues = {{0.05f, tick}}});
    pip.Add<AnimatorEnabling>();
    return pip;
}

void Offer(Node screen, ReviveView& view) {
    const Node offer = FullScreen(screen, "Offer");
    view.m_ReviveButton = AddFader<Window>(offer);

    const Node emblem = offer.Child("Emblem").At(0, 30);
    Sunburst(emblem, 760, palette::kRose.WithAlpha(0.3f));
    view.m_heartObject = Icon(emblem, "heart", 290).Named("Heart");
    view.m_sparkleParticlesObject = Sparkles(emblem, 230).Inactive();

    const Node bar = Bar(offer, 1, palette::kRose, kWhite.WithAlpha(0.2f)).Size(560, 48).At(0, -190);
    view.m_ReviveFillImage = bar.Find("Fill");
    auto& steps = bar.Add<StepFill>();
    steps.m_StepsCount = kSteps;
    view.m_StepFillCp = steps;
    // The pips go from right to left: with 4 steps they stand at 0.875, 0.625, 0.375 and 0.125 of
    // the bar's width. The list keeps that order, so index 0 is the rightmost.
    for (int step = 0; step < kSteps; ++step)
        view.m_ReviveStepPart.push_back(
            StepPip(bar).Anchored({1 - (float(step) + 0.5f) / kSteps, 0.5f}).At(0, -54));

    VideoButton(offer, "Revive", Tr("REVIVE_BUTTON"))
        .Size(680, 176)
        .At(0, -390)
        .OnClick({view, &ReviveView::Revive});
}

/// Takes the place of the heart when there is no offer, or no longer.
void NoOffer(Node screen, ReviveView& view) {
    const Node emblem = screen.Child("NoOffer").At(0, -80);
    Glow(emblem, 760, palette::kVideo.WithAlpha(0.5f));
    Icon(emblem, "skull", 300);
    Looping(emblem, 2.6f, [offer = view.m_ReviveButton](Object& self, float t) {
        self.SetLocalEuler({0, 0, 5 * std::sin(2 * kPi * t)});
        // The goal is read anew at each pose, so the skull follows the offer's window without an
        // event.
        const float goal = offer->IsVisible() ? 0 : 1;
        const bool seen = ReviveView::Instance()->IsVisible();
        // Each pose covers 15% of the way that is left: from 0 towards 1 it gives 0.15, then about
        // 0.28. While the view is hidden the scale is put to 0, so the next showing starts from
        // nothing.
        self.SetLocalScale(seen ? Lerp(self.LocalScale().x, goal, 0.15f) : 0);
    });
}

} // namespace

void ReviveScreen(Node canvas, Node topBar, mc& ball) {
    const Node screen = FullScreen(canvas, "ReviveScreen");
    auto& view = AddFader<ReviveView>(screen);
    view.m_topBarObject = topBar;
    Dimmer(screen, 0.82f);

    PopsOn(ReviveView::OnShow, Ribbon(screen, Tr("REVIVE_TITLE"), palette::kDanger).At(0, 660));
    // The ball holds this label and the next one. They start empty, and the record label is also
    // inactive.
    ball.restartPercentage = Title(screen, "", 80).Named("Percentage").At(0, 500);
    ball.newRecord = OutlinedLabel(screen, "", 56)
                         .Named("NewRecord")
                         .Tint(palette::kGold)
                         .Height(170)
                         .At(0, 345)
                         .Inactive();

    // Offer must come before NoOffer, which copies m_ReviveButton when it sets up its loop.
    Offer(screen, view);
    NoOffer(screen, view);
    const Node restart = FullScreen(screen, "RestartGroup");
    view.m_RestartButton = AddFader<Window>(restart);
    ColorButton(restart, "Restart", palette::kSky, Tr("REVIVE_RESTART"), "restart")
        .Size(580, 148)
        .At(0, -600)
        .OnClick({view, &ReviveView::OnRestartButtonClicked});
}

} // namespace quarn
