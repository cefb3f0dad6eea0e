#pragma once

#include "framework/base/View.h"
#include "ui/screens/WinButtons.h"

namespace quarn {

/// The last screen of a win. It moves on by itself, unless something deactivates it first.
class WinPanelView final : public View<WinPanelView> {
public:
    Ref<Object> m_ContinueButton, m_SkipButton;
    /// That of a live event; it may be absent.
    Ref<Object> m_EventContinueButton;
    /// At most one of these shows, by chance.
    std::vector<Ref<WinButton>> m_WinButtons;
    WinButtonData m_WinButtonData;
    /// Seconds until it moves on; half as many for a level that was played before.
    unsigned m_TimerContinueButton = 2;
    Ref<Object> m_SpaceBaby;

    void Show() override;
    void Hide() override;
    void ShowEventButtons();

private:
    void OnFirstFrame() override { ShowExtraButton(EButtonType::NONE); }
    void ShowExtraButton(EButtonType type);
    Routine RunContinueTimer();
    void OnContinueButtonTimerEnd();
    void SetUpSkipButton();

    /// The won level was a boss or bonus level.
    bool lastWasExotic = false;
};

} // namespace quarn
