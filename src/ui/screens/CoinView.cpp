/*
 * Keeps the coin counter in step with the wallet: a changed balance, the end of a win reward and
 * enabling the object all lead to SetCurrency, which writes the number and bumps the counter.
 */
#include "ui/screens/CoinView.h"

#include "framework/flow/FSMManager.h"
#include "framework/services/CurrencyManager.h"
#include "ui/screens/Showing.h"
#include "ui/screens/WinCoinView.h"

namespace quarn {
namespace {

constexpr float kBumpScale = 1.2f, kBumpSeconds = 0.15f;

} // namespace

void CoinView::OnFirstFrame() {
    CurrencyManager::CurrencyChanged.Add(this, [this](int balance) { SetCurrency(balance); });
    WinCoinView::OnWinCoinRewardOver.Add(this, &CoinView::UpdateCurrency);
    FSMManager::onGamePhaseChanged.Add(this, [this](GamePhase, GamePhase) { Show(); });
    Show();
}

void CoinView::UpdateCurrency() {
    SetCurrency(CurrencyManager::GetCurrency());
}

void CoinView::SetCurrency(int value, bool scaleFeedback) {
    m_CurrencyTxtNew->text = NumberText(value);
    m_Group->alpha = 1;
    if (!scaleFeedback) return;
    // Finishes an earlier bump first; otherwise the new one would start from a half-grown scale
    // and swing back to that.
    tween::Complete(object);
    tween::Scale(object, kBumpScale, kBumpSeconds).Loops(2, Loop::Yoyo);
}

} // namespace quarn
