#pragma once

#include "framework/services/CurrencyManager.h"

namespace quarn::Zorvik::Meta::RVModules {

class ChestRoomView;

/// What a chest holds.
struct RewardInfo {
    Sprite sprite;
    int amount = 0;
};

/// Drives a chest's animator: it appears, giggles now and then, and opens.
class ChestVisual final : public Component {
public:
    static constexpr std::string_view kShow = "Show", kOpen = "Open", kGiggle = "Giggle";

    Ref<Animator> animator;
    float timeBetweenLoop = 2;

    /// The giggles start `delay` seconds late, so that they ripple across the grid.
    void SetUp(float delay);
    void Open();
    void Clean() { idling_.Stop(); }

private:
    Routine Idle(float delay);

    RoutineHandle idling_;
};

/// The card that takes an opened chest's place. Either of its text and image may be absent.
class ChestHidder final : public Component {
public:
    static constexpr std::string_view _open = "Open";
    static constexpr float _delayItemAnimator = 0.25f;

    Ref<Animator> animator;
    Ref<Text> text;
    Ref<Image> image;

    void Set(const RewardInfo& reward);
    void Open() { animator->SetTrigger(_open); }
    Routine OnOpened() { co_await wait::Seconds(_delayItemAnimator); }
};

/// One chest of the room's grid.
class Chest final : public Component {
public:
    Ref<ChestVisual> chestVisual;
    /// The cards for a single prize, and for an amount.
    Template chestHidderBig, chestHidderText;
    /// From the tap on.
    bool isOpen = false;

    /// Closes it, ready for a new visit.
    void SetUp(float delay, ChestRoomView& view);
    /// Starts the animation. The coins are the player's from here on, whatever becomes of that.
    void OpenChest(CoinPayout coins);
    /// At the animation's end.
    void ChestOpened();
    void ShowContent(const RewardInfo& reward);
    void SetUpRewardVisual(std::optional<RewardInfo> reward) { _content = std::move(reward); }
    void Clean() { chestVisual->Clean(); }

private:
    void OnDisable() override { coins_ = {}; }
    void OnClick();

    Ref<ChestRoomView> _chestRoomView;
    Ref<Object> _chestHidder;
    std::optional<RewardInfo> _content;
    CoinPayout coins_;
};

/// What the opening animation calls at its end.
class ChestAnimationTrigger final : public Component {
public:
    Ref<Chest> chest;

    void ChestOpened() { chest->ChestOpened(); }
};

} // namespace quarn::Zorvik::Meta::RVModules
