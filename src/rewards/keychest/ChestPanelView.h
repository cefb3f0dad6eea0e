#pragma once

#include "rewards/keychest/ChestItems.h"

namespace quarn {
class QibCurrencyExplosion;
}

namespace quarn::Zorvik::Chest {

/// A panel of tiles, each of which a key opens on a prize drawn by weight. It pays nothing itself: it tells
/// its caller what was won.
class ChestPanelView final : public Component {
public:
    static inline Ref<ChestPanelView> Instance;

    Sprite currencyChestSprite, currencyCollectSprite;
    /// Counters go under `currencyContainer`, and key icons under `keyContainer`.
    Template currencyTemplate, keyTemplate;
    Ref<Object> currencyContainer, keyContainer, keyText;
    Ref<Object> topReward;
    Ref<Image> topRewardImage;
    std::vector<Ref<ChestItemView>> chestItemViews;
    Ref<Object> rvButton, closeButton;
    Ref<QibCurrencyExplosion> currencyExplosion;
    Event<const std::vector<Chest>&> OnComplete;

    /// `topCurrency` may be null.
    void Init(int keyCount, const std::vector<CurrencyPtr>& currencies, std::vector<Chest> prizes,
              CurrencyPtr topCurrency);
    void OnRVButtonClick();
    /// Reveals what was missed, and closes a moment later.
    void OnCloseButtonClick();

    void AddKeys(int count);
    void RemoveKey();
    void ShowRVButton() { Swap(keyContainer, rvButton); }
    void HideRVButton() { Swap(rvButton, keyContainer); }
    void ShowCloseButton() { Swap(keyText, closeButton); }
    void HideCloseButton() { Swap(closeButton, keyText); }
    void RefreshChestItemViews();

private:
    struct Counter {
        Ref<ChestCurrencyView> view;
        int amount = 0;
    };

    void OnCreate() override;
    void InitCounters(const std::vector<CurrencyPtr>& currencies, const CurrencyPtr& topCurrency);
    void OnChestItemViewClick(ChestItemView& tile);
    /// Once no tap can open a tile: the way out, and the video if more keys would help.
    void OfferWayOn();
    Chest DrawChest();
    void Count(const Chest& chest, ChestItemView& tile);
    static void Swap(Ref<Object> hidden, Ref<Object> shown);

    std::vector<Chest> chests, rewardedChests;
    std::map<CurrencyPtr, Counter> counters_;
    /// One icon for each key left.
    std::vector<Ref<Object>> keys;
    int rVCount = 0;
};

} // namespace quarn::Zorvik::Chest
