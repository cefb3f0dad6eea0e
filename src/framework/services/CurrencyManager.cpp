/*
 * Holds the balance and the coins still owed. A payout's debt is kept both in a counter shared by
 * its copies and in a preference; PayOff lowers both before it credits the wallet, so a listener
 * that pays again finds only the remainder.
 */
#include "framework/services/CurrencyManager.h"

#include "framework/prefs/PreferencesKeys.h"

namespace quarn {
namespace {

/// Exists only while a payout is under way.
constexpr PrefKey kCoinsOwed{"coinsOwed"};

Static<bool> oldDebtsSettled;

void PayOff(int& unpaid, int coins) {
    // With 10 unpaid, asking for 4 leaves 6; asking for 20 then pays 6, and a negative request
    // pays nothing.
    coins = std::clamp(coins, 0, unpaid);
    if (coins == 0) return;
    unpaid -= coins;
    kCoinsOwed.Add(-coins);
    if (kCoinsOwed.Get() <= 0) kCoinsOwed.Delete();
    CurrencyManager::AddCurrency(coins);
}

} // namespace

int CurrencyManager::GetCurrency() {
    return std::max(Keys::QUARN_CURRENCY.Get(kStartingBalance), 0);
}

void CurrencyManager::AddCurrency(int amount) {
    const int balance = std::max(SaturatingAdd(GetCurrency(), amount), 0);
    Keys::QUARN_CURRENCY.Set(balance);
    prefs::Save();
    CurrencyChanged.Raise(balance);
}

CoinPayout::CoinPayout(int coins)
    : unpaid_(std::make_shared<int>(std::max(coins, 0))),
      rest_([unpaid = unpaid_] { PayOff(*unpaid, *unpaid); }) {
    if (coins > 0) kCoinsOwed.Add(coins);
}

void CoinPayout::Pay(int coins) const {
    if (const auto unpaid = unpaid_) PayOff(*unpaid, coins);
}

void CoinPayout::Cancel() const {
    if (!unpaid_ || *unpaid_ == 0) return;
    kCoinsOwed.Add(-std::exchange(*unpaid_, 0));
    if (kCoinsOwed.Get() <= 0) kCoinsOwed.Delete();
}

void OldDebts::OnCreate() {
    // Only the first call may settle: later, the stored debt can belong to payouts still running.
    if (std::exchange(*oldDebtsSettled, true)) return;
    int owed = std::max(kCoinsOwed.Get(), 0);
    PayOff(owed, owed);
    kCoinsOwed.Delete();
}

} // namespace quarn
