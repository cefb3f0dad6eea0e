#pragma once

#include "framework/Prelude.h"

namespace quarn {

/// Hangs a pickup above a ring drawn from a window of indices, which then slides down the tower for the next
/// try.
class PickupSpawner {
public:
    /// How far the window slides.
    int spawnRange = 5;
    /// From the first up to but not including the second.
    int spawnPosFrom, spawnPosTo;
    /// The ring of the latest pickup.
    int spawnPos = 0;
    /// False once the window has reached the bottom.
    bool canSpawn = true;

    bool IsBonus() const;

protected:
    PickupSpawner(int from, int to) : spawnPosFrom(from), spawnPosTo(to) {}

    /// Absent when the tower has no ring left for it.
    Ref<Object> Spawn(const Template& pickup);
};

/// What the key and the letter share: each is taken once, to the ball's bell, and leaves an effect behind.
class Collectable : public Component {
public:
    Ref<Object> pickFX;

    void Pick();

private:
    virtual void OnPicked() = 0;

    bool picked = false;
};

enum class PickupType { ChestRoomKey, Letter };

/// Lies across the tower under a pickup. A ball that gets here has missed it, and it moves further down.
class PickupMissedTrigger final : public Component {
public:
    PickupType currentPickupType = PickupType::ChestRoomKey;

private:
    void OnTriggerEnter(Collider& other) override;
};

} // namespace quarn
