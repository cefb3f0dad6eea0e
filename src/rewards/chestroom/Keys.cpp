/*
 * Takes a key from its place in the level to the chest room. A picked key records its level and
 * raises the stored count, and the event that follows makes the canvas show the keys held. Between
 * levels, ThroughChestRoom either opens the room or goes straight on to the next step. The count
 * and the last key's level live in the preferences, and the room writes to the same count as its
 * keys are spent.
 */
#include "rewards/chestroom/Keys.h"

#include "framework/services/QuarnAnalyticsManager.h"
#include "framework/services/Tracking.h"
#include "gameplay/levels/LevelManager.h"
#include "gameplay/tower/Base.h"
#include "rewards/chestroom/ChestRoomAdapter.h"

namespace quarn {

using namespace Constants::Tracking::ChestRoom;
using namespace Zorvik::Meta::RVModules;

void ChestRoomKey::OnPicked() {
    ChestRoomKeysManager& keys = *ChestRoomKeysManager::Instance();
    keys.ComputeKeyCollected(Base::currentLevel);
    Track(CRKeyCollect, {{CRKeyCollect, keys.CurrentKeys()}});
    ChestRoomABManager::instance->HideRibbon();
}

void ChestRoomABManager::OnFirstFrame() {
    instance = this;
    // The spawn waits half a second, and a level whose key was already picked does not get that
    // far.
    if (ChestRoomKeysManager::Instance()->ShouldSpawnKey(Base::currentLevel))
        Invoke(0.5f, [this] { SpawnKey(); });
}

bool ChestRoomABManager::CanSpawnKey() const {
    return canSpawn && !Keys::MISSION.IsSet() && LevelManager::instance->levelType == LevelType::NORMAL;
}

Ref<Object> ChestRoomABManager::SpawnKey() {
    const Ref<Object> spawned = IsBonus() || !CanSpawnKey() ? nullptr : Spawn(key);
    // The ribbon follows the result, so it is hidden when no key was spawned.
    ribbon->SetActive(bool(spawned));
    return spawned;
}

void ChestRoomABManager::HideRibbon() {
    checkMark->SetActive(true);
    Invoke(0.5f, [this] { ribbon->SetActive(false); });
}

void KeyView::Pick() {
    ps->Play();
    go->SetActive(false);
}

void ChestRoomCurrency::OnEnable() {
    object.Get<Text>()->text = std::to_string(CurrencyManager::GetCurrency());
}

void ChestRoomKeysManager::OnCreate() {
    if (Claim(s_instance, *this)) Instantiate(_chestRoomPanel, object);
}

bool ChestRoomKeysManager::ShouldSpawnKey(int levelIndex) const {
    // The comparison is strict: after a key in level 7, level 7 gives no other when replayed, but
    // level 8 does.
    return ChestRoomAdapter::IsInAB() && LastCollectedKey() < levelIndex;
}

void ChestRoomKeysManager::ComputeKeyCollected(int levelIndex) {
    SetLastCollectedKey(levelIndex);
    KeyCollected();
}

void ChestRoomKeysManager::KeyCollected() {
    // Stored before the event is raised, because ShowKeys reads the count from the store.
    SetKeysCount(SaturatingAdd(KeysCount(), 1));
    onKeyCollected.Raise();
}

void ChestRoomKeysManager::TryOpenChestRoom(Action onClose) {
    if (ChestRoomAdapter::Instance()->IsOpen()) return;
    // With too few keys the flow goes on at once, and no opening is tracked.
    if (!HasEnoughKey()) return onClose();
    // The keys are spent one by one as the chests are opened, and the rest as the room closes.
    ChestRoomAdapter::Instance()->Show({this, [this, onClose = std::move(onClose)] {
                                            // Zeroed first, so whatever `onClose` starts already
                                            // finds the keys spent.
                                            SetKeysCount(0);
                                            onClose();
                                        }});
    Track(CROpen);
}

void KeyCanvas::OnCreate() {
    root->SetActive(false);
    ChestRoomKeysManager::Instance()->onKeyCollected.Add(this, &KeyCanvas::ShowKeys);
}

void KeyCanvas::ShowKeys() {
    for (int slot = 0; slot < std::ssize(enableKeys); ++slot) {
        // With 2 keys held and three slots, slots 0 and 1 show the lit key and slot 2 the unlit
        // one. `disabledKeys` must be at least as long as `enableKeys`.
        const bool isHeld = slot < ChestRoomKeysManager::Instance()->KeysCount();
        enableKeys[slot]->SetActive(isHeld);
        disabledKeys.at(slot)->SetActive(!isHeld);
    }
    root->SetActive(true);
    // Otherwise the timer of an earlier key would hide the canvas too soon after this one.
    hiding_.Stop();
    hiding_ = Invoke(3, [this] { root->SetActive(false); });
}

void KeyCollectable::OnTriggerEnter(Collider&) {
    // Only the first touch counts, and the flag is not reset when the object is disabled.
    if (std::exchange(_collected, true)) return;
    glowParticles->SetActive(false);
    getKeyParticles->SetActive(true);
    keyCollider->SetEnabled(false);
    animator->SetTrigger(_collectTrigger);
}

void ThroughChestRoom(Action next) {
    if (!ChestRoomAdapter::IsInAB()) return next();
    ChestRoomKeysManager::Instance()->TryOpenChestRoom(std::move(next));
}

} // namespace quarn
