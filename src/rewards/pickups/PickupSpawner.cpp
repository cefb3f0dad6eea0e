/*
 * Places pickups in the tower and handles what follows when the ball takes or misses one. Spawn
 * draws a ring from the part of the window that still lies ahead of the ball, then slides the
 * window down. A miss destroys the pickup and asks its manager for another, which thus hangs
 * further down until the window reaches the bottom.
 */
#include "rewards/pickups/PickupSpawner.h"

#include "framework/services/HapticController.h"
#include "gameplay/ball/mc.h"
#include "gameplay/levels/LevelManager.h"
#include "gameplay/tower/Base.h"
#include "rewards/chestroom/Keys.h"
#include "rewards/letters/LetterCollection.h"

namespace quarn {
namespace {

constexpr float kHeightAboveRing = 5;

} // namespace

bool PickupSpawner::IsBonus() const {
    return LevelManager::instance->isBonus;
}

Ref<Object> PickupSpawner::Spawn(const Template& pickup) {
    Base& tower = *Base::Instance();
    // Below the ball, and above the finish.
    const int first = mc::Instance()->currentPlatformId + 1, end = tower.RingCount() - 1;
    // This also guarantees first <= end - 1, so both clamps below have valid bounds and the range
    // holds at least one ring.
    if (first >= end || mc::Instance()->isBonusEndStarted) return {};
    const int from = std::clamp(spawnPosFrom, first, end - 1);
    spawnPos = random::Range(from, std::clamp(spawnPosTo, from + 1, end));

    const int degrees = random::Range(90, 180);
    // The sign is drawn separately, so the pickup hangs to either side but at least 90 degrees
    // from yaw zero.
    const int yaw = random::Range(-5, 5) < 0 ? -degrees : degrees;
    const Ref<Object> ring = tower.Ring(spawnPos);

    // The window slides even if no ring was found. With 20 rings, 2 to 10 becomes 7 to 15; the
    // next slide would reach 20, so the end stops at 18 and canSpawn turns false.
    spawnPosFrom = std::min(spawnPosFrom + spawnRange, tower.RingCount() - spawnRange - 1);
    spawnPosTo += spawnRange;
    if (spawnPosTo > tower.RingCount() - 2) {
        spawnPosTo = tower.RingCount() - 2;
        canSpawn = false;
    }
    return ring ? &tower.Place(pickup, ring->Position().y + kHeightAboveRing, float(yaw)) : nullptr;
}

void Collectable::Pick() {
    if (std::exchange(picked, true)) return;
    mc::Instance()->bell->Play();
    HapticController::Instance()->DoHapticMedium();
    OnPicked();
    // The effect is detached first, or it would vanish with the pickup.
    pickFX->SetParent({});
    pickFX->SetActive(true);
    object.SetActive(false); // or the trigger under it could still report a miss in this step
    object.Destroy();
}

void PickupMissedTrigger::OnTriggerEnter(Collider& other) {
    if (other.object.tag != "Player") return;
    // A ball that is thrown back up must not find two.
    object.GetInParent<Collectable>()->object.Destroy();
    if (currentPickupType == PickupType::Letter)
        LetterCollectionManager::Instance()->SpawnLetter();
    else
        ChestRoomABManager::instance->SpawnKey();
}

} // namespace quarn
