#pragma once

#include "gameplay/levels/LevelAssets.h"

namespace quarn {
inline namespace Pirlow {
inline namespace Scripts {

enum class GamePlatformItemType {
    Breakable,
    Coin,
    BoostPowerup,
    ShieldPowerup,
    FeverPowerup,
    Boxer,
    Rotator,
    Wall,
    BigWall,
    Sticky,
    SwitchPlatform,
    Key
};

/// Something on a ring that reports being hit.
class GamePlatformItemView final : public Component {
public:
    GamePlatformItemType Type = GamePlatformItemType::Breakable;
    /// What stands in its place while it is off.
    std::vector<Ref<Object>> Versus;
    Event<GamePlatformItemView&> OnItemHitted;

    void SetVersus(bool active);

private:
    void OnTriggerEnter(Collider&) override { OnItemHitted.Raise(*this); }
    void OnContactEnter(const Contact&) override { OnItemHitted.Raise(*this); }
};

/// What makes an object a ring to the ball: its kind, and whether it shatters.
class GamePlatformView : public Component {
public:
    bool IsDestructible = true;
    PlatformType platformType = PlatformType::Begin;
    /// They start switched off.
    std::vector<Ref<GamePlatformItemView>> platformItems;
    Event<GamePlatformItemType> OnItemHitted;
    Event<> OnHitted;

    void OnPlatformItemHitted(GamePlatformItemView& item);

private:
    void OnCreate() override;

    /// The items that the view listens to.
    std::vector<Ref<GamePlatformItemView>> platformItemList;
};

} // namespace Scripts
} // namespace Pirlow
} // namespace quarn
