/*
 * Animates coins flying to a counter and pays the reward when the flight time is over.
 * AddSoftCurrency slides in an extra counter if no other is on screen, then starts the coins with
 * a callback that pays. The counter's text changes through CurrencyChanged, so it follows the
 * wallet and not the single coins that land.
 */
#include "framework/services/RewardedCoins.h"

#include "framework/services/CurrencyManager.h"
#include "meta/map/SagaMapButtons.h"
#include "ui/screens/CoinView.h"

namespace quarn {
namespace {

constexpr float kHiddenOffset = 250, kSlideSeconds = 0.5f, kLingerSeconds = 1;
constexpr float kBump = 0.2f, kBumpSeconds = 0.2f;

/// So that the coins do not move as one.
float Jittered(float seconds) {
    return seconds + random::Range(-0.1f, 0.1f);
}

bool IsCoinCounterOnScreen() {
    const auto onMap = SagaMapCurrency::Instance();
    return (onMap && onMap->IsActiveAndEnabled()) || CoinView::Instance();
}

} // namespace

void RewardedCoinAnimation::OnCreate() {
    // The resting position must be read before any slide moves the counter, since both ends of the
    // slide derive from it.
    _defaultCoinPosition = extraCoinDisplay->AnchoredPosition();
    _hiddenCoinPosition = _defaultCoinPosition + Vec2{kHiddenOffset, 0};
    coinText->text = std::to_string(CurrencyManager::GetCurrency());
    HideExtraCoinDisplay(false);
}

void RewardedCoinAnimation::OnEnable() {
    CurrencyManager::CurrencyChanged.Add(this,
                                         [this](int balance) { coinText->text = std::to_string(balance); });
}

void RewardedCoinAnimation::OnDisable() {
    CurrencyManager::CurrencyChanged.Remove(this);
}

void RewardedCoinAnimation::OnUpdate() {
    if (device->isDebugBuild && input::KeyPressed(Key{'P'})) Animate(random::Range(1, maxAmount), {});
}

void RewardedCoinAnimation::Animate(int amount, Action callback) {
    // The number of coins is capped by maxAmount, but the payout is not. The callback waits for
    // Duration(), not for a coin to land.
    for (int coin = 0; coin < std::min(amount, maxAmount); ++coin) FlyCoin(targetTransform->Position());
    if (callback) tween::DelayedCall(callback.GetOwner(), Duration(), callback);
}

void RewardedCoinAnimation::FlyCoin(Vec3 target) {
    const Ref<Object> coin = Instantiate(coinTemplate, object);
    coin->SetAnchoredPosition({0, 0});
    const auto fly = [=, this] {
        tween::Move(coin, target, Jittered(delay2)).Eased(Ease::InBack).OnComplete(this, [=, this] {
            Bump();
            coin->Destroy();
        });
    };
    // Each coin scatters around its start, pauses, then flies to the target. All three times are
    // jittered separately.
    tween::AnchorMove(coin, random::InsideUnitCircle() * randomRadius, Jittered(delay1))
        .Eased(Ease::OutElastic)
        .OnComplete(this, [=, this] { tween::DelayedCall(this, Jittered(interval), fly); });
}

void RewardedCoinAnimation::Bump() {
    // Coins can land in quick succession; finishing the earlier punch lets the next start from the
    // resting scale.
    tween::Complete(extraCoinDisplay);
    tween::PunchScale(extraCoinDisplay, Vec3{kBump}, kBumpSeconds);
}

Tween RewardedCoinAnimation::SlideDisplay(Vec2 from, Vec2 to) {
    tween::Complete(extraCoinDisplay);
    extraCoinDisplay->SetAnchoredPosition(from);
    return tween::AnchorMove(extraCoinDisplay, to, kSlideSeconds);
}

void RewardedCoinAnimation::ShowExtraCoinDisplay() {
    // The slide comes first: it finishes an exit that is under way, which would deactivate the counter.
    SlideDisplay(_hiddenCoinPosition, _defaultCoinPosition).Eased(Ease::OutBack);
    extraCoinDisplay->SetActive(true);
    tween::DelayedCall(this, Duration() + kLingerSeconds, [this] { HideExtraCoinDisplay(true); });
}

void RewardedCoinAnimation::HideExtraCoinDisplay(bool animate) {
    if (!animate) return extraCoinDisplay->SetActive(false);
    // Deactivation waits for the slide to end, through a second call without animation.
    SlideDisplay(_defaultCoinPosition, _hiddenCoinPosition).Eased(Ease::InBack).OnComplete(this, [this] {
        HideExtraCoinDisplay(false);
    });
}

void BriveltonRewardedInterstitialCallbacks::AddSoftCurrency(int amount) {
    if (!IsCoinCounterOnScreen()) coinAnimation->ShowExtraCoinDisplay();
    // The payout records its debt before the animation starts. If the callback is dropped without
    // running, the last copy of the payout still pays.
    coinAnimation->Animate(amount, {PersistentOwner(), [payout = CoinPayout(amount)] { payout.PayRest(); }});
}

int BriveltonRewardedInterstitialCallbacks::GetSoftCurrency() {
    return CurrencyManager::GetCurrency();
}

} // namespace quarn
