#pragma once

#include "framework/base/Singleton.h"

namespace quarn {

class CoinPayout;

/// Flashes the tower gold and hangs a ring to collect at each of its first rings.
class MidasHandBoostManager final : public ToolSingletonMB<MidasHandBoostManager> {
public:
    /// The pulse that runs down the top of the tower.
    Vec3 scaleForce{0.5f};
    float scaleSpeed = 0.25f;
    int vibrato = 10;
    float elasticity = 1;
    int direction = 1;

    Template midasRing;
    int maxRings = 50;
    /// Seconds between rings.
    float delay = 0.25f;
    /// Every ring has been placed.
    bool done = false;
    int colectedCoint = 0;

    MaterialPtr platformMat;
    Color platformGoldColor;
    /// Seconds to gold, and as many back.
    float flashingSpeed = 2;
    /// How far the running half of the flash has gone, 0..1.
    float flashingIntencity = 1;

    Ref<Object> fx;
    float fxDuration = 1, fxDistance = 10;
    /// The coin counter.
    Ref<Object> currency;

    void UseBooster();

private:
    Routine VisualEffect();
    Routine PlatformsEffect();
    void FlashGold();

    std::vector<Ref<Object>> platforms;
};

/// A golden ring. Its first child is what it turns into when the ball goes through.
class MidasRing final : public Component {
    void OnTriggerEnter(Collider& other) override;
};

/// Flies to a point of the interface when it is enabled, and pays a coin there.
class GoToUI final : public Component {
public:
    Ref<Object> destination;
    float duration = 0.25f, delay = 0;
    float posRandomness = 2;
    bool addCoin = true, destroyParent = true;

private:
    void OnEnable() override;
    /// On arrival.
    void Clean(const CoinPayout& coin);
};

} // namespace quarn
