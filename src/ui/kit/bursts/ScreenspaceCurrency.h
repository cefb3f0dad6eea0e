#pragma once

#include "framework/base/Singleton.h"

namespace quarn {

/// Coins, each an image of its own, pop out of one point and fly to another. Active only while they do.
class ScreenspaceCurrencyScreen final : public Component {
public:
    Ref<Image> prototypeImage;
    float moveDuration = 0;
    float explodeDistance = 70, explodeDuration = 0.1f;
    /// Coins appear in one frame until their intervals add up to it.
    float spawnInterval = 0.1f;
    Event<> Spawn, Remove;

    void Initialize() { prototypeImage->object.SetActive(false); }
    /// Resolves when the last coin has arrived. The positions are local to this object.
    Promise Play(int amount, Sprite sprite, Vec3 uiPosition, Vec3 uiEndPosition);

private:
    Routine Burst(int amount, Sprite sprite, Vec3 from, Vec3 to);
    void Launch(const Sprite& sprite, Vec3 from, Vec3 to);

    /// Bursts that overlap end together, so that none switches off the coins of another.
    std::vector<Promise> bursts_;
    int liveCoins_ = 0;
};

/// The scene's way to its coin screen.
class ScreenspaceCurrencyController final : public ToolSingletonMB<ScreenspaceCurrencyController> {
public:
    Ref<quarn::ScreenspaceCurrencyScreen> screenspaceCurrencyScreen;

    Ref<quarn::ScreenspaceCurrencyScreen> ScreenspaceCurrencyScreen() const {
        return screenspaceCurrencyScreen;
    }
    Promise Play(int amount, Sprite sprite, Vec3 uiScreenPosition, Vec3 uiScreenEndPosition) {
        return screenspaceCurrencyScreen->Play(amount, std::move(sprite), uiScreenPosition,
                                               uiScreenEndPosition);
    }

private:
    void OnFirstFrame() override;
    /// Coins are too many to be felt one by one, so this stays still.
    void OnCoinHaptic() {}
};

} // namespace quarn
