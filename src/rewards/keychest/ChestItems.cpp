/*
 * Keeps the player's saved key count and draws the small parts of the panel. The count is read
 * from preferences on first use and served from memory afterwards, so a count given to SetKeys
 * alone is not saved.
 */
#include "rewards/keychest/ChestItems.h"

namespace quarn::Zorvik::Chest {

int ChestManager::Keys() {
    if (!*keys_) *keys_ = KeysPlayerPrefKey.Get();
    return **keys_;
}

void ChestManager::Store(int count) {
    SetKeys(count);
    KeysPlayerPrefKey.Set(count);
    prefs::Save();
}

void ChestCurrencyView::Init(Sprite sprite) {
    iconImage->sprite = std::move(sprite);
    SetAmount(0);
}

void ChestItemView::OnCreate() {
    button->onClick.Add(this, [this] { OnClick.Raise(*this); });
}

void ChestItemView::Init(int) {
    Opened = false;
    ShowParts(false, false);
}

void ChestItemView::Open(const Chest& chest) {
    // Set before ShowParts, which reads it to decide whether the closed icon still shows.
    Opened = true;
    Disable();
    rewardIconImage->sprite = bigRewardIconImage->sprite = chest.Currency->ChestSprite;
    rewardText->text = std::to_string(chest.Value);
    ShowParts(chest.Currency->IsConsumable, !chest.Currency->IsConsumable);
}

void ChestItemView::ShowParts(bool amount, bool prize) {
    rewardIconImage->object.SetActive(amount);
    rewardText->object.SetActive(amount);
    bigRewardIconImage->object.SetActive(prize);
    chestIcon->SetActive(!Opened);
}

} // namespace quarn::Zorvik::Chest
