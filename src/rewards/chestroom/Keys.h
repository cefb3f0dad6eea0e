#pragma once

#include "framework/base/Singleton.h"
#include "framework/prefs/PreferencesKeys.h"
#include "rewards/pickups/PickupSpawner.h"

// One key hangs in each ordinary level, and three open the chest room.
namespace quarn {

/// The key in the tower.
class ChestRoomKey final : public Collectable {
    void OnPicked() override;
};

/// Puts the level's key into the tower, and shows a ribbon while it waits there.
class ChestRoomABManager final : public Component, public PickupSpawner {
public:
    static inline Ref<ChestRoomABManager> instance;

    Template key;
    Ref<Object> ribbon, checkMark;

    ChestRoomABManager() : PickupSpawner(1, 5) {}

    /// The new key, if there is one.
    Ref<Object> SpawnKey();
    bool CanSpawnKey() const;
    /// Ticks the ribbon off and then hides it.
    void HideRibbon();

private:
    void OnFirstFrame() override;
};

/// A key model that spins until it is picked.
class KeyView final : public Component {
public:
    Ref<ParticleSystem> ps;
    Ref<Object> go;

    void Pick();

private:
    void OnUpdate() override { go->Rotate({0, 0, 2}); }
};

/// Shows the balance each time it is enabled.
class ChestRoomCurrency final : public Component {
    void OnEnable() override;
};

namespace Zorvik::Meta::RVModules {

/// Counts the keys, and opens the room when there are enough.
class ChestRoomKeysManager final : public BaseSceneManager<ChestRoomKeysManager> {
public:
    static constexpr PrefKey TotalCollectedKey{"Zorvik_Total_Collected_Key"};
    static constexpr PrefKey LasCollectedKeyLevel{"Zorvik_Last_Collected_Key_Level"};

    int keysNeededToOpen = 3;
    Template _chestRoomPanel, _keyTemplate;
    Event<> onKeyCollected;

    int KeysCount() const { return std::max(TotalCollectedKey.Get(), 0); }
    void SetKeysCount(int count) { TotalCollectedKey.Set(count); }
    int CurrentKeys() const { return KeysCount(); }
    /// The level index of the last key picked.
    int LastCollectedKey() const { return LasCollectedKeyLevel.Get(); }
    void SetLastCollectedKey(int levelIndex) { LasCollectedKeyLevel.Set(levelIndex); }
    int LevelsToWait() const { return KeysCount() == 1 ? 1 : 2; }

    bool ShouldSpawnKey(int levelIndex) const;
    bool HasEnoughKey() const { return KeysCount() >= keysNeededToOpen; }
    bool CanOpenChestRoom() const { return HasEnoughKey(); }
    void ComputeKeyCollected(int levelIndex);
    void KeyCollected();

    /// Opens the room, which spends every key by the time that it closes, and runs `onClose` then; or runs
    /// it at once without enough keys. While the room is open it does nothing: the first caller's flow is
    /// the one that goes on.
    void TryOpenChestRoom(Action onClose);

private:
    void OnCreate() override;
};

/// Shows the keys held for a moment after each one is picked.
class KeyCanvas final : public Component {
public:
    /// A pair for each slot.
    std::vector<Ref<Object>> disabledKeys, enableKeys;
    Ref<Object> root;

private:
    void OnCreate() override;
    void ShowKeys();

    RoutineHandle hiding_;
};

/// A key that plays an animation when anything touches it.
class KeyCollectable final : public Component {
public:
    static constexpr std::string_view _collectTrigger = "Collect", _idleAnimation = "KeyIdle";

    Ref<Collider> keyCollider;
    Ref<Object> getKeyParticles, glowParticles;
    Ref<Animator> animator;
    std::string collectSound;

private:
    void OnFirstFrame() override { glowParticles->SetActive(true); }
    void OnDisable() override { getKeyParticles->SetActive(false); }
    void OnTriggerEnter(Collider&) override;

    bool _collected = false;
};

} // namespace Zorvik::Meta::RVModules

using Zorvik::Meta::RVModules::ChestRoomKeysManager;

/// Goes on with `next`: by way of the chest room, where that applies and there are enough keys.
void ThroughChestRoom(Action next);

} // namespace quarn
