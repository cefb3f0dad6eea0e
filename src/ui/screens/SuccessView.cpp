/*
 * Runs the steps after a win, each started by the end of the one before. Show has the level's
 * coins booked first, then opens either the world leaderboard or, with that feature off, the coin
 * screen straight away. Both ways out of the leaderboard meet in AfterWorldLeaderboard, and the
 * coin screen's OnHide event brings up the win panel.
 */
#include "ui/screens/SuccessView.h"

#include "framework/config/FeatureManager.h"
#include "gameplay/ball/mc.h"
#include "rewards/leaderboard/DynamicLeaderboardController.h"
#include "ui/screens/WinCoinView.h"
#include "ui/screens/WinPanelView.h"
#include "ui/screens/navbar/NavBarManager.h"

namespace quarn {

void SuccessView::OnFirstFrame() {
    WinCoinView::OnHide.Add(this, &SuccessView::OnWinCoinHide);
}

void SuccessView::Show(bool isBonus) {
    _isBonus = isBonus;
    // Booked before the leaderboard can open; when the coin screen shows later it calls this again
    // and keeps the amount set here.
    WinCoinView::Instance()->EarnLevelCoins();
    VideoButtonView::Show();
    // A level won from the menu, by the debug key, still has the bar where the way on will be.
    if (const auto bar = NavBarManager::Instance(); bar && bar->navBarCanvas->interactable) bar->HideNavBar();
    FeatureManager::Config().WorldLeaderboard ? ShowLeaderboard() : CoinViewShow();
}

void SuccessView::ShowLeaderboard() {
    DynamicLeaderboardController& board = *DynamicLeaderboardController::Instance();
    board.Next.Add(this, &SuccessView::NoThanksWorldLeaderboard);
    board.RvWatch.Add(this, &SuccessView::AfterWorldLeaderboard);
    board.ShowDynamicLeaderboard(mc::Score());
    board.Play();
}

void SuccessView::AfterWorldLeaderboard(bool rewarded) {
    DynamicLeaderboardController& board = *DynamicLeaderboardController::Instance();
    // Both handlers come off before ShowLeaderboard can add them again, so a repeated round
    // doesn't leave them subscribed twice.
    board.Next.Remove(this);
    board.RvWatch.Remove(this);
    if (rewarded) return ShowLeaderboard();
    board.Hide(false);
    CoinViewShow();
}

void SuccessView::Hide() {
    StopAllRoutines();
    VideoButtonView::Hide();
    SetActiveIfAny(m_RVButton, false);
}

void SuccessView::CoinViewShow() {
    mc::Instance()->OnCoinViewShow.Raise();
    WinCoinView::Instance()->Show(_isBonus);
    CheckRewardedVideo();
}

void SuccessView::OnWinCoinHide() {
    WinCoinView::OnHide.Remove(this);
    WinPanelView::Instance()->Show();
}

} // namespace quarn
