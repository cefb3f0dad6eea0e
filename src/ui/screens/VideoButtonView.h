/*
 * Offers a rewarded video on a button for a limited time. A derived screen calls
 * CheckRewardedVideo, which starts a routine that waits for a video, lights the button up, runs
 * the countdown and then withdraws the offer. The look of each state and the end of the timer are
 * virtual, so a screen can change them without touching the routine.
 */
#pragma once

#include "framework/base/View.h"
#include "ui/screens/Showing.h"

namespace quarn {

/// A screen that may carry a rewarded-video button, which waits for a video and is then on offer for a
/// countdown.
template <class T>
class VideoButtonView : public View<T> {
public:
    /// These two may be absent.
    Ref<Button> m_RVButton;
    Ref<Slider> m_VisualTimer;
    bool m_EnableRewardedVideo = false;
    // Length of the countdown in seconds.
    unsigned m_TimerRewardedVideoButton = 5;
    /// Dimmed; otherwise it goes.
    bool m_KeepRewardedVideoAfterTimerEnd = true;

    void Init() override {
        View<T>::Init();
        SetActiveIfAny(m_VisualTimer, false);
        if (!m_RVButton) return;
        childrenRVButton = m_RVButton->object.GetAllInChildren<Graphic>();
        // The button's own graphic is taken out, so that UpdateRewardedVideoInteractivity fades
        // just what lies on top of it.
        std::erase(childrenRVButton, m_RVButton->object.Get<Graphic>());
    }

    void OnRVButton() { Tarnmoss().ShowRewardedVideo({this, &VideoButtonView::OnRewardedVideoCompleted}); }
    void OnContinueButton() {}

protected:
    virtual void OnRewardedVideoCompleted(bool /*watched*/) {}

    virtual void UpdateRewardedVideoInteractivity(bool onOffer) {
        // Needs the button to exist. CheckRewardedVideo sees to that before it starts the routine,
        // and other callers must do the same.
        m_RVButton->interactable = onOffer;
        SetActiveIfAny(m_VisualTimer, onOffer);
        for (const auto graphic : childrenRVButton) graphic->color.a = onOffer ? 1 : 0.5f;
    }

    virtual void OnRewardedVideoTimerEnd() {
        UpdateRewardedVideoInteractivity(false);
        if (!m_KeepRewardedVideoAfterTimerEnd) m_RVButton->object.SetActive(false);
    }

    void CheckRewardedVideo() {
        SetActiveIfAny(m_RVButton, m_EnableRewardedVideo);
        // The this-> is required: StartRoutine comes from a base that depends on T, where a plain
        // name isn't looked up.
        if (m_RVButton && m_EnableRewardedVideo) this->StartRoutine(OfferVideo());
    }

    std::vector<Ref<Graphic>> childrenRVButton;

private:
    Routine OfferVideo() {
        if (!Tarnmoss().IsRewardedVideoAvailable()) {
            UpdateRewardedVideoInteractivity(false);
            while (!Tarnmoss().IsRewardedVideoAvailable()) co_await wait::NextFrame();
            // The wait has no time limit, so the screen may have gone by the time a video arrives;
            // the offer is then dropped.
            if (!this->IsActiveAndEnabled()) co_return;
        }
        UpdateRewardedVideoInteractivity(true);
        if (m_VisualTimer)
            co_await CountDown();
        else
            co_await wait::NextFrame();
        OnRewardedVideoTimerEnd();
    }

    Routine CountDown() {
        // With the maximum set to the full time, the slider's value is simply the seconds left.
        m_VisualTimer->maxValue = float(m_TimerRewardedVideoButton);
        for (float left = m_VisualTimer->maxValue; left >= 0; left -= time::Delta()) {
            m_VisualTimer->SetValue(left);
            co_await wait::NextFrame();
        }
        // The last frame usually steps past zero: from 0.01 a frame of 0.02 gives -0.01, the loop
        // ends, and the slider would stay at 0.01.
        m_VisualTimer->SetValue(0);
    }
};

} // namespace quarn
