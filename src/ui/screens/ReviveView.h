#pragma once

#include "ui/screens/StepFill.h"
#include "ui/screens/VideoButtonView.h"

namespace quarn {

/// A part of a screen that fades by itself.
class Window : public Fading<Component> {};

/// The failure screen. Once a scene, and for a few seconds, it offers a revive for a video; it always offers
/// a restart.
class ReviveView final : public VideoButtonView<ReviveView> {
public:
    /// Real seconds.
    static constexpr float kOfferSeconds = 4;

    Event<> OnRevive, OnRestart, OnReviveAdError;

    Ref<Window> m_ReviveButton, m_RestartButton;
    /// Empties during the offer.
    Ref<Image> m_ReviveFillImage;

    /// All the rest may be absent.
    Ref<StepFill> m_StepFillCp;
    /// One for each step, with an `AnimatorEnabling`.
    std::vector<Ref<Object>> m_ReviveStepPart;
    Ref<Object> m_sparkleParticlesObject, m_heartObject, m_topBarObject;
    /// The buttons of a live event, and the usual ones.
    Ref<Object> m_EventButtons, m_NonEventButtons;
    Ref<Object> m_ContinueButton;
    unsigned m_TimerContinueButton = 2;

    void Show() override;
    void Hide() override;
    void ShowEventButtons();

    void Revive();
    void OnRestartButtonClicked();
    /// Revives without a video.
    void TriggerRevive();
    void ManualRVButtonHide() { m_ReviveButton->object.SetActive(false); }

private:
    void OpenOffer(float seconds);
    void ShowTimeLeft(float share);
    void OnReviveTimerOver();
    void OfferOnlyRestart();
    void OnReviveCallback(bool watched);
    void ReportLoss();
    Routine DelayContinueButton();
    void OnContinueButtonTimerEnd() { m_ContinueButton->SetActive(true); }

    Tween m_ReviveTimerTween;
    /// This scene's one offer has been made.
    bool m_HasRevive = false;
    /// The player has asked for the video during this showing.
    bool m_reviveUsed = false;
    bool m_wasHiddenOnce = false;
    bool lossReported_ = false;
};

} // namespace quarn
