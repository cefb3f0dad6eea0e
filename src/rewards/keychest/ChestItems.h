#pragma once

#include "framework/prefs/PreferencesKeys.h"

// The parts of the key-chest panel.
namespace quarn::Zorvik::Chest {

/// A kind of reward.
struct ChestCurrency {
    /// Counted, and flown to a counter; otherwise only shown.
    bool IsConsumable = false;
    /// On an opened tile, and on the counter.
    Sprite ChestSprite, CollectSprite;
};

using CurrencyPtr = std::shared_ptr<const ChestCurrency>;

/// A prize that a tile may turn out to hold.
struct Chest {
    CurrencyPtr Currency;
    int Value = 0;
    /// For the caller to know it by.
    std::string ValueId;
    float Weight = 1;
};

/// The keys that the player has saved up for the panel.
class ChestManager {
public:
    static constexpr PrefKey KeysPlayerPrefKey{"zorvik:chest:keys"};

    static int Keys();
    /// In memory only.
    static void SetKeys(int count) { *keys_ = count; }
    static void RewardKey() { Store(SaturatingAdd(Keys(), 1)); }
    static void ConsumeKeys() { Store(0); }

private:
    static void Store(int count);

    static inline Static<std::optional<int>> keys_;
};

/// The counter of one kind of reward.
class ChestCurrencyView final : public Component {
public:
    Ref<Image> iconImage;
    Ref<Text> amountText;

    void Init(Sprite sprite);
    void SetAmount(int amount) { amountText->text = std::to_string(amount); }
    Ref<Object> IconImageRectTransform() const { return iconImage->object; }
};

/// One tile.
class ChestItemView final : public Component {
public:
    Ref<Button> button;
    Ref<Image> rewardIconImage, bigRewardIconImage;
    Ref<Text> rewardText;
    Ref<Object> chestIcon;
    Event<ChestItemView&> OnClick;
    bool Opened = false;

    void Init(int index);
    void Open(const Chest& chest);
    void Enable() { button->interactable = true; }
    void Disable() { button->interactable = false; }
    Ref<Object> RewardIconImageRectTransform() const { return rewardIconImage->object; }

private:
    void OnCreate() override;
    void ShowParts(bool amount, bool prize);
};

} // namespace quarn::Zorvik::Chest
