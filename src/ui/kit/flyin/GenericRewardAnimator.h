#pragma once

#include "ui/kit/flyin/Reward.h"

namespace quarn {

/// One fly-in.
struct GenericReward {
    Reward reward;
    int quantity = 0;
    Vec3 destination{0};
    /// The items that have yet to finish the present phase.
    int compt = 0;
};

/// One flying item.
class ItemToAnimate final : public Component {
public:
    /// Kept while the item is idle.
    std::shared_ptr<GenericReward> genericReward;
    Reward reward;
    std::shared_ptr<const RewardAnimationAsset> animationData;

    void SetUp();
    void SetAppearingToPosition(Vec3 to) { toPosition = to; }
    Vec3 GetToPosition() const { return toPosition; }
    void StartAppearing();
    void StartGrouping(Vec3 to);

private:
    Routine Appear();
    Routine Group();
    Routine Travel(float seconds, flyin::Curve speed, flyin::Curve scale, Vec3 endScale);

    /// In the world.
    Vec3 fromPosition{0}, toPosition{0};
};

/// Makes a reward visible: its items pop out at an origin, scatter, and fly to where they are counted. The
/// items are its children, and are kept for the next time.
class GenericRewardAnimator final : public Component {
public:
    /// Every animator raises these: the `Item` ones for each item, the others with a fly-in's last. A
    /// listener tells its own items by `Owns`.
    static inline Event<ItemToAnimate&> ItemAppearingCompleted, OnAppearingCompleted;
    static inline Event<ItemToAnimate&> ItemGroupedCompleted, OnGroupedCompleted;

    /// For asking by index, or by the name of the item's template.
    std::vector<Reward> rewards;

    /// `origin` is in the animator's own space and `destination` in the world.
    void NewGenericRewardAnimation(const Reward& reward, int quantity, Vec3 origin, Vec3 destination,
                                   float delay);
    void NewGenericRewardAnimation(int index, int quantity, Vec3 origin, Vec3 destination, float delay);
    void NewGenericRewardAnimation(std::string_view name, int quantity, Vec3 origin, Vec3 destination,
                                   float delay);

    /// Destroys every item. Fly-ins that are under way end without a word.
    void Clear();
    void BecomeReady(ItemToAnimate& item);
    bool Owns(const ItemToAnimate& item) const { return item.object.Parent().Get() == &object; }

    static void OneItemAppearingCompleted(ItemToAnimate& item) { ItemAppearingCompleted.Raise(item); }
    static void OneItemGroupingCompleted(ItemToAnimate& item) { ItemGroupedCompleted.Raise(item); }

private:
    using Items = std::vector<Ref<ItemToAnimate>>;

    void OnEnable() override;
    void OnDisable() override;
    void CountAppeared(ItemToAnimate& item);
    void CountGrouped(ItemToAnimate& item);

    ItemToAnimate& TakeItem(const Reward& reward);
    Routine Fly(std::shared_ptr<GenericReward> request, Items items, float delay);
    void Scatter(const Items& items, const RewardAnimationAsset& animation);
    Object& Target();

    Items readyItems;
    /// Swung round an item to find its direction.
    Ref<Object> target;
    std::vector<std::shared_ptr<GenericReward>> genericRewards;
};

} // namespace quarn
