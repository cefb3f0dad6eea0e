/*
 * Runs one round of the panel. Init sets out the prizes, tiles, counters and keys. Each tap then
 * draws a prize, moves it from `chests` to `rewardedChests`, spends a key and refreshes the tiles.
 * When no key or nothing to open is left, the way out appears. Closing reveals leftover prizes and
 * reports only the drawn ones.
 */
#include "rewards/keychest/ChestPanelView.h"

#include "framework/helpers/Collections.h"
#include "ui/kit/bursts/QibCurrencyExplosion.h"

namespace quarn::Zorvik::Chest {
namespace {

constexpr int kKeysForVideo = 3;
constexpr int kLargestBurst = 50;
constexpr float kRevealSeconds = 1.5f;

} // namespace

void ChestPanelView::OnCreate() {
    Instance = this;
    object.SetActive(false);
}

void ChestPanelView::Init(int keyCount, const std::vector<CurrencyPtr>& currencies, std::vector<Chest> prizes,
                          CurrencyPtr topCurrency) {
    chests = std::move(prizes);
    rewardedChests.clear();
    rVCount = 0;
    InitCounters(currencies, topCurrency);
    while (!keys.empty()) RemoveKey();
    AddKeys(keyCount);

    for (int i = 0; i < std::min(std::ssize(chests), std::ssize(chestItemViews)); ++i) {
        ChestItemView& tile = *chestItemViews[i];
        // Init can run again on the same tiles. Without this, a second handler would draw two
        // prizes for one tap.
        tile.OnClick.Remove(this);
        tile.OnClick.Add(this, &ChestPanelView::OnChestItemViewClick);
        tile.Init(i);
    }
    RefreshChestItemViews();
    HideRVButton();
    HideCloseButton();
    OfferWayOn();
}

void ChestPanelView::InitCounters(const std::vector<CurrencyPtr>& currencies,
                                  const CurrencyPtr& topCurrency) {
    log::Info("INIT CHEST CURRENCIES");
    // The map is emptied here, so the `contains` test below only catches a currency that is listed
    // twice.
    for (const auto& [currency, counter] : std::exchange(counters_, {})) counter.view->object.Destroy();
    topReward->SetActive(topCurrency != nullptr);
    if (topCurrency) topRewardImage->sprite = topCurrency->ChestSprite;

    for (const CurrencyPtr& currency : currencies) {
        if (!currency->IsConsumable || counters_.contains(currency)) continue;
        counters_[currency].view = Instantiate(currencyTemplate, currencyContainer).Get<ChestCurrencyView>();
        counters_[currency].view->Init(currency->CollectSprite);
    }
}

void ChestPanelView::AddKeys(int count) {
    for (int i = 0; i < count; ++i) keys.push_back(Instantiate(keyTemplate, keyContainer));
}

void ChestPanelView::RemoveKey() {
    if (keys.empty()) return;
    keys.back()->Destroy();
    keys.pop_back();
}

void ChestPanelView::RefreshChestItemViews() {
    for (const Ref<ChestItemView> tile : chestItemViews)
        keys.empty() || tile->Opened ? tile->Disable() : tile->Enable();
}

void ChestPanelView::OnChestItemViewClick(ChestItemView& tile) {
    if (chests.empty()) return;
    const Chest& chest = rewardedChests.emplace_back(DrawChest());
    Count(chest, tile);
    // The key and the tile are both spent before the refresh, which looks at both: after the last
    // key, it disables all the tiles.
    RemoveKey();
    tile.Open(chest);
    RefreshChestItemViews();
    OfferWayOn();
}

void ChestPanelView::OfferWayOn() {
    // Keys that have nothing left to open must not keep the player here.
    const bool anyToOpen =
        !chests.empty() && std::ranges::any_of(chestItemViews, [](auto tile) { return !tile->Opened; });
    if (keys.empty() || !anyToOpen) ShowCloseButton();
    // The count goes up only when a video is watched to its end, so at most one video per Init
    // grants keys.
    if (keys.empty() && anyToOpen && rVCount <= 0 && Tarnmoss().IsRewardedVideoAvailable()) ShowRVButton();
}

Chest ChestPanelView::DrawChest() {
    std::vector<int> places;
    std::vector<float> weights;
    for (const Chest& chest : chests) {
        places.push_back(int(places.size()));
        weights.push_back(chest.Weight);
    }
    // Draws a position rather than a prize, so that the entry can be erased and won only once.
    // `chests` must not be empty, which the tap handler checks.
    const auto drawn = chests.begin() + RandomUtils::BiasedRandomListItem(places, weights);
    Chest chest = std::move(*drawn);
    chests.erase(drawn);
    return chest;
}

void ChestPanelView::Count(const Chest& chest, ChestItemView& tile) {
    // Counters are found by pointer, not by content: a prize has to share its currency object with
    // the list given to Init. Prizes that are not consumable have no counter and stop here.
    if (!counters_.contains(chest.Currency)) return;
    auto& [view, amount] = counters_[chest.Currency];
    currencyExplosion->sprite = chest.Currency->CollectSprite;
    // Only the burst is capped. A prize of 200 triggers it with 50, but adds the full 200 to the
    // counter.
    currencyExplosion->Trigger(std::min(chest.Value, kLargestBurst), tile.RewardIconImageRectTransform(),
                               view->IconImageRectTransform());
    view->SetAmount(amount = SaturatingAdd(amount, chest.Value));
}

void ChestPanelView::OnRVButtonClick() {
    const auto addKeys = [this](bool watched) {
        // An unwatched video changes nothing, so both buttons stay up for another try.
        if (!watched) return;
        ++rVCount;
        AddKeys(kKeysForVideo);
        RefreshChestItemViews();
        HideRVButton();
        HideCloseButton();
    };
    Tarnmoss().ShowRewardedVideo({this, addKeys}, "ChestRV");
}

void ChestPanelView::OnCloseButtonClick() {
    HideRVButton();
    HideCloseButton();
    for (const Ref<ChestItemView> tile : chestItemViews) {
        if (tile->Opened || chests.empty()) continue;
        // Shown but not added to `rewardedChests`, so the caller is not told of it as won.
        tile->Open(chests.back());
        chests.pop_back();
    }
    tween::DelayedCall(this, kRevealSeconds, [this] {
        currencyExplosion->Stop();
        OnComplete.Raise(rewardedChests);
        object.SetActive(false);
    });
}

void ChestPanelView::Swap(Ref<Object> hidden, Ref<Object> shown) {
    hidden->SetActive(false);
    shown->SetActive(true);
}

} // namespace quarn::Zorvik::Chest
