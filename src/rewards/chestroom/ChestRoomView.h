#pragma once

#include "rewards/chestroom/Chest.h"

namespace quarn::Zorvik::Meta::RVModules {

/// The grid of chests, which are kept from one visit to the next.
class ChestArea final : public Component {
public:
    Template chest;
    Ref<Object> chestGrid;
    std::vector<Ref<Chest>> chests;

    bool IsInitialized() const { return !chests.empty(); }
    void FillGrid(int count, ChestRoomView& view);
};

/// One of the room's own keys.
class KeyVisual final : public Component {
public:
    /// Its own object's when absent.
    Ref<Image> image;
    Ref<Image> fadeLight;
    Sprite keyEnable, keyDisable;
    Color disableColor;
    /// The authored animation, forwards as the key is given and backwards as it is spent; may be empty.
    Callback<bool> playTween;
    bool isKeyEnable = false;

    void Enable();
    void Disable();
    /// These two act only when that is a change, and say whether it was.
    bool CanBeEnable();
    bool CanBeDisable();
};

/// The row of the room's keys.
class KeyArea final : public Component {
public:
    Template keyTemplate;

    /// Gives this many keys: spent ones first, then new ones until the row holds that many.
    void SetKeys(int count);
    bool IsAKeyAvailable() const;
    int KeysLeft() const;
    bool UseAKey();
    void Dispose();

private:
    std::vector<Ref<KeyVisual>> keys;
};

class BestRewardArea final : public Component {
public:
    Ref<Image> image;
};

/// A highlight that crosses a widget from left to right, over and over.
class Shine final : public Component {
public:
    bool animated = true;
    float timeOfTravel = 1;
    Ref<Object> mainRectTransform;

    void Animated(bool on);

private:
    void OnFirstFrame() override { Animated(animated); }
    void OnUpdate() override;
    void Place();

    float time_ = 0;
};

/// What is seen of the room: chests, keys and the best reward.
class ChestRoomView final : public Component {
public:
    Ref<ChestArea> chestArea;
    Ref<KeyArea> keyArea;
    Ref<BestRewardArea> bestRewardArea;
    std::string chestOpenSound;
    int keysMax = 3, chestsMax = 9;

    /// The chest opened last.
    Ref<Object> Root() const { return currentChest ? &currentChest->object : nullptr; }

    void OnOpen();
    void FillUpKeys() { keyArea->SetKeys(keysMax); }
    /// The keys of a video, which are the player's as much as those picked in the levels.
    void RefillKeys();
    /// At the tap, and then at the end of the chest's animation.
    void UseAKey(Chest& chest);
    void OpenChest(Chest& chest);
    /// Offers more keys, or closes the room, as is due.
    void OnChestOpened();

private:
    void OnDestroy() override { keyArea->Dispose(); }
    /// The keys in store are those of the row, so that a room that is left half-way keeps what it had left.
    void StoreKeysLeft() const;
    Routine CloseSoon();

    Ref<Chest> currentChest;
    /// Tapped, and not yet at the end of their animation.
    int chestsOpening_ = 0;
    bool _lastChestHasOpened = false;
};

} // namespace quarn::Zorvik::Meta::RVModules
