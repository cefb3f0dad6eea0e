/*
 * Runs two kinds of button that offer a video. `AudioRvButton` drains a timer image frame by frame
 * and hides when it is empty or when play enters a closing phase. `VideoSpinner` goes from
 * `Prepare` through `Check` to `Ready`: a short delay, then a turning loading sprite, then the
 * saved look again. `waiting_` holds whichever tween is current, the delay or the spin, so
 * `StopWaiting` can end either step.
 */
#include "framework/services/VideoButtons.h"

#include "framework/flow/FSMManager.h"

namespace quarn {
namespace {

constexpr float kCheckDelay = 0.1f, kSpinSeconds = 0.5f;

} // namespace

void AudioRvButton::OnCreate() {
    FSMManager::LifeGain.Add(this, [this] { reviveInfo->SetActive(true); });
    for (Event<>* lifeLost : {&FSMManager::LifeUsed, &FSMManager::LifeRemoved})
        lifeLost->Add(this, [this] { reviveInfo->SetActive(false); });
    FSMManager::onGamePhaseChanged.Add(this, [this](GamePhase, GamePhase entered) {
        if (entered == GamePhase::SUCCESS || entered == GamePhase::FAILURE || entered == GamePhase::END)
            HideButton();
    });
}

void AudioRvButton::ShowButton() {
    // The start time is never cleared, so a second call does nothing even after the button has
    // hidden.
    if (_timeSinceStarted) return;
    _timeSinceStarted = time::Now();
    buttonObject->SetActive(true);
}

void AudioRvButton::OnUpdate() {
    if (!_timeSinceStarted) return;
    // Two seconds in, the fill is 1 - 2/5 = 0.6. From five seconds on the clamp gives exactly 0,
    // which the test below relies on.
    timerImage->fillAmount = Clamp01(1 - float(time::Now() - *_timeSinceStarted) / kShownSeconds);
    if (timerImage->fillAmount == 0) HideButton();
}

void VideoSpinner::SetUp() {
    if (!buttonRV) buttonRV = object.Get<Button>();
    if (!defaultImage) defaultImage = object.Get<Image>();
    buttonRV->onClick.Add(this, &VideoSpinner::Prepare);
    isSetUp_ = true;
}

void VideoSpinner::OnEnable() {
    if (isSetUp_) Prepare();
}

void VideoSpinner::Prepare() {
    StopWaiting();
    // The click that led here may also have closed the button's screen.
    if (!IsActiveAndEnabled()) return;
    // Saved just once, since a later call may find the loading sprite still in place and would
    // keep that as the default.
    if (!defaultLook_) defaultLook_ = {defaultImage->sprite, defaultImage->color};
    defaultImage->object.SetLocalRotation({});
    // A button whose video is ready never keeps the finger waiting.
    if (Tarnmoss().IsRewardedVideoAvailable()) return Ready(true);
    if (handleInteractivity) buttonRV->interactable = false;
    waiting_ = tween::DelayedCall(this, kCheckDelay, [this] { Check(); });
}

void VideoSpinner::Check() {
    if (Tarnmoss().IsRewardedVideoAvailable()) return Ready(true);
    defaultImage->sprite = loadingSprite;
    defaultImage->color = kWhite;
    waiting_ = tween::LocalRotate(defaultImage, {0, 0, -360}, kSpinSeconds)
                   .Relative()
                   .Eased(Ease::Linear)
                   .Loops(kForever);
    Tarnmoss().rewardedVideoLoaded.Add(this, &VideoSpinner::Ready);
}

void VideoSpinner::Ready(bool success) {
    // A failed load leaves the spin and the subscription in place, so a later success still ends
    // the wait.
    if (!success) return;
    StopWaiting();
    if (handleInteractivity) buttonRV->interactable = true;
    defaultImage->sprite = defaultLook_->sprite;
    defaultImage->color = defaultLook_->color;
    defaultImage->object.SetLocalRotation({});
}

void VideoSpinner::StopWaiting() {
    waiting_.Kill();
    Tarnmoss().rewardedVideoLoaded.Remove(this);
}

} // namespace quarn
