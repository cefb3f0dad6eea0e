/*
 * Closes a win and leads on to the next level. Show chooses the wait, perhaps an extra button, and
 * whether skipping is allowed, then leaves a routine to count down. When the time is up the game
 * restarts, later if a boss or bonus level was won. With no wait set, the panel either restarts at
 * once or stays until the player continues.
 */
#include "ui/screens/WinPanelView.h"

#include "framework/config/FeatureManager.h"
#include "framework/prefs/PreferencesKeys.h"
#include "gameplay/flow/GameManager.h"
#include "rewards/trophyroad/TrophiesRoadManager.h"
#include "ui/screens/Showing.h"

namespace quarn {
namespace {

/// Time to read the banner that follows a boss or bonus level.
constexpr float kExoticExtraSeconds = 2;

void MoveOn() {
    GameManager::Instance()->RestartGame();
}

} // namespace

void WinPanelView::Show() {
    View::Show();
    // Kept in a field because OnContinueButtonTimerEnd needs it after the wait.
    lastWasExotic = Keys::EXOTIC_BOSS_WAS.IsSet() || Keys::EXOTIC_BONUS_WAS.IsSet();
    if (Keys::QUARN_ALREADY_PLAYED_LEVEL.Get() != 0)
        m_TimerContinueButton /= 2;
    else if (!lastWasExotic)
        TrophiesRoadManager::Instance()->ShowBanner();
    if (!m_WinButtons.empty()) ShowExtraButton(m_WinButtonData.GetRandomButtonType());
    // Must come after the halving above, since the routine picks its branch by the seconds it
    // finds. The division is in whole numbers: 2 becomes 1, while 1 becomes 0 and means no wait.
    StartRoutine(RunContinueTimer());
    SetUpSkipButton();
}

void WinPanelView::Hide() {
    View::Hide();
    m_ContinueButton->SetActive(false);
}

void WinPanelView::ShowEventButtons() {
    m_ContinueButton->SetActive(false);
    SetActiveIfAny(m_EventContinueButton, true);
}

void WinPanelView::ShowExtraButton(EButtonType type) {
    // With all of them off first, NONE simply clears the row, which is how the first frame uses
    // this method.
    for (const auto button : m_WinButtons) button->object.SetActive(false);
    const auto chosen =
        std::ranges::find_if(m_WinButtons, [type](auto button) { return button->m_ButtonType == type; });
    // Only SKIN is ever switched on, so a button left at NONE stays hidden even though it matches.
    if (type == EButtonType::SKIN && chosen != m_WinButtons.end()) (*chosen)->object.SetActive(true);
}

Routine WinPanelView::RunContinueTimer() {
    if (m_TimerContinueButton > 0) {
        m_ContinueButton->SetActive(false);
        co_await wait::Seconds(float(m_TimerContinueButton));
        // The panel may have been deactivated during the wait, and then must not restart the game.
        if (IsActiveAndEnabled()) OnContinueButtonTimerEnd();
    } else if (FeatureManager::Config().WorldLeaderboard) {
        MoveOn();
    } else {
        GameManager::Instance()->isFromWorldLeaderboard = false;
        m_ContinueButton->SetActive(true);
        SetActiveIfAny(m_EventContinueButton, false);
    }
}

void WinPanelView::OnContinueButtonTimerEnd() {
    // At the default of 2 seconds, a boss or bonus level won for the first time moves on after 4.
    if (lastWasExotic)
        tween::DelayedCall(this, kExoticExtraSeconds, MoveOn);
    else
        MoveOn();
}

void WinPanelView::SetUpSkipButton() {
    const bool canSkip =
        FeatureManager::Config().WorldLeaderboard && !TrophiesRoadManager::Instance()->IsChestDue();
    m_SkipButton->SetActive(canSkip);
    if (!canSkip) return;
    Event<>& onSkip = m_SkipButton->Get<Button>()->onClick;
    // Show runs this again, and without clearing, one tap would fire a handler for every earlier
    // time. It also drops handlers that others have added.
    onSkip.Clear();
    // Skipping raises the continue button's own click, so whatever is hooked to that button
    // answers both.
    onSkip.Add(this, [this] { m_ContinueButton->Get<Button>()->onClick.Raise(); });
}

} // namespace quarn
