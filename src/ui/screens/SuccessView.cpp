#include "ui/screens/SuccessView.h"

#include "gameplay/ball/mc.h"
#include "ui/screens/WinCoinView.h"
#include "ui/screens/WinPanelView.h"

namespace quarn {

void SuccessView::OnFirstFrame() {
    WinCoinView::OnHide.Add(this, &SuccessView::OnWinCoinHide);
}

void SuccessView::Show(bool isBonus) {
    _isBonus = isBonus;
    VideoButtonView::Show();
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
