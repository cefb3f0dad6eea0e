/*
 * Runs the chests and keys of the room and decides when a visit is over. A tap spends a key and
 * reserves the next undealt reward; the end of the animation reveals the front reward and has the
 * adapter remove it. `chestsOpening_` links the two moments: it tells a tap how many rewards are
 * already reserved, and holds back the offer or the closing until no animation is pending. The
 * number of lit keys is written to the store after each spend or refill.
 */
#include "rewards/chestroom/ChestRoomView.h"

#include "rewards/chestroom/ChestRoomAdapter.h"
#include "rewards/chestroom/Keys.h"

namespace quarn::Zorvik::Meta::RVModules {

void ChestArea::FillGrid(int count, ChestRoomView& view) {
    while (std::ssize(chests) < count) chests.push_back(Instantiate(chest, chestGrid).Get<Chest>());
    // Old and new chests alike are reset, each 0.1 seconds after the one before: the first at 0,
    // the ninth at 0.8.
    for (std::size_t i = 0; i < chests.size(); ++i) chests[i]->SetUp(0.1f * float(i), view);
}

void KeyVisual::Enable() {
    if (!image) image = object.Get<Image>();
    playTween(true);
    image->sprite = keyEnable;
    image->color = kWhite;
    fadeLight->SetEnabled(isKeyEnable = true);
}

void KeyVisual::Disable() {
    playTween(false);
    fadeLight->SetEnabled(isKeyEnable = false);
}

bool KeyVisual::CanBeEnable() {
    if (isKeyEnable) return false;
    Enable();
    return true;
}

bool KeyVisual::CanBeDisable() {
    if (!isKeyEnable) return false;
    Disable();
    return true;
}

void KeyArea::SetKeys(int count) {
    while (std::ssize(keys) < count) keys.push_back(Instantiate(keyTemplate, object).Get<KeyVisual>());
    // A key that was already lit takes nothing from the count. With one of three keys lit and a
    // count of 3, the other two are lit and 1 is left over.
    for (const Ref<KeyVisual> key : keys)
        if (count > 0) count -= key->CanBeEnable();
}

bool KeyArea::IsAKeyAvailable() const {
    return std::ranges::any_of(keys, [](auto key) { return key->isKeyEnable; });
}
int KeyArea::KeysLeft() const {
    return int(std::ranges::count_if(keys, [](auto key) { return key->isKeyEnable; }));
}
bool KeyArea::UseAKey() {
    // The search stops at the first key that could be disabled, so one call spends one key at
    // most.
    return std::ranges::any_of(keys, [](auto key) { return key->CanBeDisable(); });
}

void KeyArea::Dispose() {
    keys.clear();
    keyTemplate = {};
}

void Shine::Animated(bool on) {
    animated = on;
    time_ = 0;
    Place();
}

void Shine::OnUpdate() {
    if (!animated) return;
    time_ += time::Delta();
    if (time_ > timeOfTravel) time_ = 0;
    Place();
}

void Shine::Place() {
    // For a widget 300 wide and a highlight 100 wide this is 200, so the highlight travels from
    // 200 left of the widget's position to 200 right of it. `timeOfTravel` must not be zero, as
    // Place divides by it.
    const Vec3 half = kRight * ((mainRectTransform->Size().x + object.Size().x) / 2);
    object.SetPosition(mainRectTransform->Position() + Lerp(-half, half, time_ / timeOfTravel));
}

void ChestRoomView::OnOpen() {
    _lastChestHasOpened = false;
    chestsOpening_ = 0;
    chestArea->FillGrid(chestsMax, *this);
    bestRewardArea->image->sprite = ChestRoomAdapter::Instance()->BestReward().sprite;
    bestRewardArea->image->color = kWhite;
    FillUpKeys();
}

void ChestRoomView::UseAKey(Chest& chest) {
    if (!keyArea->UseAKey()) return;
    // The count before the increment is the number of rewards reserved by earlier taps: the first
    // tap skips 0, and a second during its animation skips 1.
    const auto reward = ChestRoomAdapter::Instance()->NextReward(chestsOpening_++);
    chest.OpenChest(CoinPayout(reward ? reward->amount : 0));
    StoreKeysLeft();
}

void ChestRoomView::RefillKeys() {
    FillUpKeys();
    StoreKeysLeft();
}

void ChestRoomView::StoreKeysLeft() const {
    ChestRoomKeysManager::Instance()->SetKeysCount(keyArea->KeysLeft());
}

void ChestRoomView::OpenChest(Chest& chest) {
    // Has to drop before CollectReward, which leads to OnChestOpened, where a count above zero
    // ends the matter. The reward is likewise read before CollectReward erases it.
    --chestsOpening_;
    currentChest = chest;
    chest.SetUpRewardVisual(ChestRoomAdapter::Instance()->NextReward());
    ChestRoomAdapter::Instance()->CollectReward();
}

void ChestRoomView::OnChestOpened() {
    if (chestsOpening_ > 0) return;
    if (std::ranges::all_of(chestArea->chests, [](auto chest) { return chest->isOpen; })) {
        // The flag lets the closing routine start only once in a visit.
        if (!std::exchange(_lastChestHasOpened, true)) StartRoutine(CloseSoon());
    } else if (!keyArea->IsAKeyAvailable()) {
        ChestRoomAdapter::Instance()->ShowButtons();
    }
}

Routine ChestRoomView::CloseSoon() {
    co_await wait::RealSeconds(1);
    // The chests are kept for the next visit, so their giggle loops are stopped by hand.
    for (const Ref<Chest> chest : chestArea->chests) chest->Clean();
    ChestRoomAdapter::Instance()->Hide();
}

} // namespace quarn::Zorvik::Meta::RVModules
