#pragma once

#include "framework/base/View.h"

namespace quarn {

/// The gameplay scene's coin counter.
class CoinView final : public View<CoinView> {
public:
    Ref<engine::Text> m_CurrencyTxtNew;

    Ref<engine::Text> Text() const { return m_CurrencyTxtNew; }
    /// Shows the wallet's balance.
    void UpdateCurrency();
    void SetCurrency(int value, bool scaleFeedback = true);

private:
    void OnEnable() override { UpdateCurrency(); }
    void OnFirstFrame() override;
};

} // namespace quarn
