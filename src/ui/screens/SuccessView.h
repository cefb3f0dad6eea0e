#pragma once

#include "ui/screens/VideoButtonView.h"

namespace quarn {

/// The backdrop of a win, which leads through its steps: the leaderboard, the coins, and then the win panel.
class SuccessView final : public VideoButtonView<SuccessView> {
public:
    void Show() override { Show(false); }
    void Show(bool isBonus);
    void Hide() override;

private:
    void OnFirstFrame() override;
    void ShowLeaderboard();
    void AfterWorldLeaderboard(bool rewarded);
    void NoThanksWorldLeaderboard() { AfterWorldLeaderboard(false); }
    void CoinViewShow();
    void OnWinCoinHide();

    bool _isBonus = false;
};

} // namespace quarn
