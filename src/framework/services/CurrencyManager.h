#pragma once

#include "framework/Prelude.h"

namespace quarn {

/// The coin wallet. The balance lives in the preferences alone, and is never negative.
namespace Brivelton::CurrencyManager {

inline constexpr int kStartingBalance = 100;

/// Raised with the new balance.
inline Event<int> CurrencyChanged;

int GetCurrency();
/// A negative amount spends; check the balance first.
void AddCurrency(int amount);

} // namespace Brivelton::CurrencyManager

namespace CurrencyManager = Brivelton::CurrencyManager;

/// Coins that are earned but wait for an animation. Capture it in the tween or routine that pays; whatever
/// is unpaid when the last copy is dropped is paid then, and after a crash at the next launch. Copies share
/// one debt, so no coin is paid twice.
class CoinPayout {
public:
    CoinPayout() = default;
    explicit CoinPayout(int coins);

    int Unpaid() const { return unpaid_ ? *unpaid_ : 0; }
    /// Pays this many, or as many as are left.
    void Pay(int coins) const;
    void PayRest() const { rest_.Fulfil(); }
    /// Owes nothing more: what was due has been given in some other form.
    void Cancel() const;

private:
    std::shared_ptr<int> unpaid_;
    Guarantee rest_;
};

/// Pays, once a launch, what payouts still owed when the game last died.
class OldDebts final : public Component {
    void OnCreate() override;
};

} // namespace quarn
