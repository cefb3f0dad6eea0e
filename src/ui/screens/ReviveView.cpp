/*
 * Runs the failure screen from a loss to a revive or a restart. The first Show in a scene opens a
 * timed video offer, and later ones leave only the restart. The timer's end, a failed video and
 * the restart button can each report the loss, so a shared flag lets one report through until a
 * revive clears it. The outcome leaves through events.
 */
#include "ui/screens/ReviveView.h"

#include "framework/helpers/EventManager.h"
#include "framework/prefs/PreferencesKeys.h"
#include "framework/services/QuarnAdsManager.h"
#include "framework/services/QuarnAnalyticsManager.h"
#include "framework/services/Tracking.h"
#include "gameplay/ball/mc.h"
#include "gameplay/tower/Base.h"
#include "meta/missions/MissionScreens.h"
#include "rewards/chestroom/Keys.h"

namespace quarn {
namespace {

constexpr std::string_view kPlacement = "ReviveRV";
constexpr float kHeartScale = 1.15f, kHeartBeatSeconds = 0.5f;

/// The next load plays the highest unlocked level.
void GiveUpExoticLevel() {
    if (!Keys::EXOTIC_BONUS_LEVELS.IsSet() && !Keys::EXOTIC_BOSS_LEVELS.IsSet()) return;
    // A count that was never stored reads as 1 and so becomes 0.
    Keys::EXOTIC_SHOWED_POPUP.Set(SaturatingAdd(Keys::EXOTIC_SHOWED_POPUP.Get(1), -1));
    Keys::EXOTIC_BOSS_LEVELS.Set(0);
    Keys::EXOTIC_BONUS_LEVELS.Set(0);
    Keys::QUARN_CURRENT_LEVEL.Set(Keys::QUARN_CURRENT_MAX_LEVEL.Get());
}

} // namespace

void ReviveView::Show() {
    VideoButtonView::Show();
    m_reviveUsed = false;
    // The flag outlives Hide, so a second failure in the scene gets no offer, and its loss is
    // reported at once because no timer will do it.
    if (std::exchange(m_HasRevive, true)) {
        OfferOnlyRestart();
        ReportLoss();
    } else {
        // Must come before OpenOffer, which shows the restart button itself when no video is
        // ready; in the other order, this Hide would take it away again.
        Tarnmoss().Cohort() == "GAME_NEW_UI" ? m_RestartButton->Hide() : m_RestartButton->Show();
        OpenOffer(kOfferSeconds);
        Tarnmoss().OnRewardedVideoButtonShown(kPlacement);
        if (m_heartObject)
            tween::Scale(m_heartObject, kHeartScale, kHeartBeatSeconds)
                .Eased(Ease::InSine)
                .Loops(kForever, Loop::Yoyo);
    }
    SetActiveIfAny(m_topBarObject, false);

    if (!m_ContinueButton) return;
    // Only a button that is active now is held back; an inactive one, or a delay of zero, appears
    // at once.
    if (m_TimerContinueButton > 0 && m_ContinueButton->IsActiveSelf())
        StartRoutine(DelayContinueButton());
    else
        OnContinueButtonTimerEnd();
    CheckRewardedVideo();
}

void ReviveView::Hide() {
    // Ends a pending DelayContinueButton, which could otherwise bring the button back after the
    // screen has gone.
    StopAllRoutines();
    VideoButtonView::Hide();
    SetActiveIfAny(m_sparkleParticlesObject, false);
    if (!std::exchange(m_wasHiddenOnce, true)) SetActiveIfAny(m_topBarObject, true);
    if (!m_ContinueButton) return;
    m_ContinueButton->SetActive(false);
    SetActiveIfAny(m_RVButton, false);
}

void ReviveView::ShowEventButtons() {
    // Comes first because OpenOffer switches the event buttons off; the lines below then have the
    // last word on both groups.
    Show();
    const bool videoReady = QuarnAdsManager::Instance()->IsVideoReady();
    SetActiveIfAny(m_NonEventButtons, !videoReady);
    SetActiveIfAny(m_EventButtons, videoReady);
    if (!videoReady) m_RestartButton->Show();
}

void ReviveView::OpenOffer(float seconds) {
    SetActiveIfAny(m_EventButtons, false);
    if (Tarnmoss().Cohort() == "LIVE_OPS" && EventManager::HasEvent("liveops"))
        return SetActiveIfAny(m_NonEventButtons, false);
    if (!QuarnAdsManager::Instance()->IsVideoReady()) return OfferOnlyRestart();

    SetActiveIfAny(m_sparkleParticlesObject, true);
    m_ReviveButton->Show();
    // Runs on unscaled time, so the offer lasts as long when game time is slowed or stopped.
    m_ReviveTimerTween = tween::Value(this, 1.f, 0, seconds, [this](float share) { ShowTimeLeft(share); })
                             .Eased(Ease::Linear)
                             .Unscaled()
                             .OnComplete({this, &ReviveView::OnReviveTimerOver});
}

void ReviveView::ShowTimeLeft(float share) {
    m_ReviveFillImage->fillAmount = share;
    // A loop, since one long frame can pass several steps. `at` throws if more steps are reached
    // than there are parts.
    while (m_StepFillCp && m_StepFillCp->HasReachedStep(share))
        m_ReviveStepPart.at(m_StepFillCp->CurrentStepIndex++)
            ->Get<AnimatorEnabling>()
            ->ActivateAnimator(true);
}

void ReviveView::OnReviveTimerOver() {
    SetActiveIfAny(m_sparkleParticlesObject, false);
    OfferOnlyRestart();
    // A hidden screen has been left by a revive, or by a restart that has made the report.
    if (m_Visible && !m_reviveUsed) ReportLoss();
}

void ReviveView::OfferOnlyRestart() {
    m_ReviveButton->Hide();
    // Fading it in anew would swallow a tap that is already on its way.
    if (!m_RestartButton->IsVisible()) m_RestartButton->Show();
}

void ReviveView::Revive() {
    // Set before the video starts, so the offer running out behind it reports no loss; the
    // callback reports it if the video is not watched.
    m_reviveUsed = true;
    const auto ads = QuarnAdsManager::Instance();
    if (ads->IsVideoReady()) ads->ShowVideo({this, &ReviveView::OnReviveCallback}, kPlacement);
}

void ReviveView::OnReviveCallback(bool watched) {
    if (watched) {
        m_ReviveButton->Hide();
        // The screen is hidden before the event is raised, so listeners to OnRevive find it
        // already closed.
        Hide();
        TriggerRevive();
    } else {
        ReportLoss();
        OnReviveAdError.Raise();
    }
}

void ReviveView::TriggerRevive() {
    using namespace Constants::Tracking;
    // The revived attempt can be lost again, and that loss needs a report of its own.
    lossReported_ = false;
    Track(Level::LevelRetried, {{EventCategory, ToString(ETrackingEventCategory::GAMEPLAY)},
                                {EventName, Level::LevelRetried},
                                {Level::LevelNumber, Base::LevelNumber()}});
    OnRevive.Raise();
}

void ReviveView::OnRestartButtonClicked() {
    // Reported before GiveUpExoticLevel changes the level keys, while they still belong to the
    // lost attempt.
    ReportLoss();
    GiveUpExoticLevel();
    RequestMissionReplay();
    Hide();
    ThroughChestRoom({this, [this] { OnRestart.Raise(); }});
}

void ReviveView::ReportLoss() {
    if (!std::exchange(lossReported_, true)) mc::Instance()->LevelFinishTracking(false);
}

Routine ReviveView::DelayContinueButton() {
    m_ContinueButton->SetActive(false);
    co_await wait::Seconds(float(m_TimerContinueButton));
    // The screen may have been disabled during the wait.
    if (IsActiveAndEnabled()) OnContinueButtonTimerEnd();
}

} // namespace quarn
