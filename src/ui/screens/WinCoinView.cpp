/*
 * Shows the coins of a win or of a custom reward being added to the wallet. Two strands run side
 * by side after the same lead time: CountUp moves the numbers, pays and hides the screen, while
 * the optional fly-in reports its coins through events. Payment hangs on the count alone, so it
 * doesn't wait for the fly-in.
 */
#include "ui/screens/WinCoinView.h"

#include "framework/config/RemoteConfigsLoader.h"
#include "framework/services/CurrencyManager.h"
#include "framework/services/HapticController.h"
#include "gameplay/ball/mc.h"
#include "gameplay/flow/GameManager.h"
#include "ui/screens/navbar/MainMenuMode.h"

namespace quarn {
namespace {

/// Both the count and the fly-in wait for the screen to have faded in.
constexpr float kLeadSeconds = 0.3f;
constexpr float kCountSeconds = 0.8f;

} // namespace

void WinCoinView::EarnLevelCoins() {
    // An amount already booked is kept, so calling this twice earns once. With 12 coins collected
    // the level is worth 62.
    if (!levelCoins_) levelCoins_.emplace(SaturatingAdd(mc::Instance()->FeverCoinsCollected, kLevelCoins));
}

void WinCoinView::Show(bool) {
    log::Info("WINCOINVIEW");
    Appear();
    // GameMainMenuManager hides this counter under the same switch, so it has to be turned on
    // again for the coins.
    if (Remote::WyxCasualUIConfig->IsSagaMapMainMenu)
        GameMainMenuManager::Instance()->CoinCounterObject->SetActive(true);
    EarnLevelCoins();
    // The call above guarantees a value to take out. Leaving the optional empty lets the next win
    // book its own coins.
    CountUp(*std::exchange(levelCoins_, std::nullopt));
}

void WinCoinView::ShowCustomReward(int amount, bool forceShow) {
    log::Info("[WinCoinView] Asked for coins effect for : {}", amount);
    customCoinsAmount = amount;
    CountUp(CoinPayout(customCoinsAmount));
    if (forceShow) Appear();
}

void WinCoinView::Appear() {
    View::Show();
    // Without an animator the count still runs and pays, but OnAllCoinsArrived is not hooked up
    // and so doesn't raise OnWinCoinRewardOver.
    if (m_GenericRewardAnimator) tween::DelayedCall(this, kLeadSeconds, [this] { StartFlyIn(); });
}

void WinCoinView::CountUp(CoinPayout payout) {
    // The balance is read before payment, so the labels start from the old amount: from 100 with
    // 62 to come, they read 131 halfway and 162 at the end.
    const int start = CurrencyManager::GetCurrency(), amount = payout.Unpaid();
    WriteCoins(start);
    if (gainText) gainText->text = fmt::format("+{}", amount);
    mc::Instance()->FeverCoinsCollected = 0;

    tween::Value(this, 0.f, 1, kCountSeconds,
                 [=, this](float t) { WriteCoins(RoundToInt(start + double(amount) * t)); })
        .Delay(kLeadSeconds)
        .OnStart(this, [this] { m_CoinParticleSystem->Play(); })
        .OnComplete(this, [this, payout] {
            // Paid before hiding, because SuccessView opens the win panel on this screen's OnHide.
            payout.PayRest();
            Hide();
        });
}

void WinCoinView::WriteCoins(int coins) {
    // Pads to two digits, so 7 reads 07.
    for (const auto label : {m_CoinTxt, m_CoinTxtTMPro})
        if (label) label->text = fmt::format("{:02}", coins);
}

void WinCoinView::StartFlyIn() {
    // These events are shared by all animators, which is why both handlers first ask whether the
    // coin is this screen's. OnAllCoinsArrived takes the handlers off again.
    GenericRewardAnimator::ItemGroupedCompleted.Add(this, &WinCoinView::OnCoinArrived);
    GenericRewardAnimator::OnGroupedCompleted.Add(this, &WinCoinView::OnAllCoinsArrived);
    const auto& [reward, quantity, origin, destination] = m_RewardAnimationData;
    m_GenericRewardAnimator->NewGenericRewardAnimation(reward, quantity, origin->LocalPosition(),
                                                       destination->Position(), 0);
}

void WinCoinView::OnCoinArrived(ItemToAnimate& coin) {
    if (m_GenericRewardAnimator->Owns(coin)) HapticController::Instance()->DoHapticLight();
}

void WinCoinView::OnAllCoinsArrived(ItemToAnimate& last) {
    if (!m_GenericRewardAnimator->Owns(last)) return;
    OnWinCoinRewardOver.Raise();
    GenericRewardAnimator::ItemGroupedCompleted.Remove(this);
    GenericRewardAnimator::OnGroupedCompleted.Remove(this);
    if (Remote::WyxChestRoadImprovementsConfig->Enabled) GameManager::Instance()->RestartGame();
}

} // namespace quarn
