/*
 * Runs the fly-ins. A request takes idle or new items, and Fly scatters them round the origin,
 * waits, and sends them to the destination. Each item moves in its own routine and reports through
 * static events that reach every enabled animator. The one that owns the item counts the request's
 * compt down, once for appearing and once for grouping, and raises the fly-in's own event at 0.
 * Items that have landed are switched off and kept for reuse.
 */
#include "ui/kit/flyin/GenericRewardAnimator.h"

namespace quarn {

// Needs genericReward to be set. The copied reward stays with the idle item, and TakeItem matches
// on its name.
void ItemToAnimate::SetUp() {
    reward = genericReward->reward;
    animationData = reward.rewardAnimation;
}

void ItemToAnimate::StartAppearing() {
    object.SetLocalScale(animationData->StartScaleAppearing);
    StartRoutine(Appear());
}

void ItemToAnimate::StartGrouping(Vec3 to) {
    toPosition = to;
    // Set outright, since an appearing scale without useCurve has not moved there.
    object.SetLocalScale(animationData->EndScaleAppearing);
    StartRoutine(Group());
}

Routine ItemToAnimate::Appear() {
    const RewardAnimationAsset& data = *animationData;
    co_await Travel(data.timeAppearing, data.speedAppearing, data.scaleAppearing, data.EndScaleAppearing);
    GenericRewardAnimator::OneItemAppearingCompleted(*this);
}

Routine ItemToAnimate::Group() {
    const RewardAnimationAsset& data = *animationData;
    co_await Travel(data.timeGrouping, data.speedGrouping, data.scaleGrouping, data.EndScaleGrouping);
    GenericRewardAnimator::OneItemGroupingCompleted(*this);
    // A listener to the event may have cleared the animator, and a doomed item must not go back
    // among the idle ones.
    if (!object.IsDoomed()) object.Parent()->Get<GenericRewardAnimator>()->BecomeReady(*this);
}

// Starts from where the object is now. A time of 0 skips the loop, and with it the division.
Routine ItemToAnimate::Travel(float seconds, flyin::Curve speed, flyin::Curve scale, Vec3 endScale) {
    fromPosition = object.Position();
    const Vec3 startScale = object.LocalScale();
    for (float elapsed = 0; elapsed < seconds; elapsed += time::Delta()) {
        const float t = elapsed / seconds;
        if (speed.useCurve) object.SetPosition(speed.Between(fromPosition, toPosition, t));
        if (scale.useCurve) object.SetLocalScale(scale.Between(startScale, endScale, t));
        co_await wait::NextFrame();
    }
    // The loop stops short of t = 1: one second in steps of 0.4 shows 0, 0.4 and 0.8, and this
    // then sets the exact end.
    if (speed.useCurve) object.SetPosition(fromPosition = toPosition);
    if (scale.useCurve) object.SetLocalScale(endScale);
}

void GenericRewardAnimator::OnEnable() {
    ItemAppearingCompleted.Add(this, &GenericRewardAnimator::CountAppeared);
    ItemGroupedCompleted.Add(this, &GenericRewardAnimator::CountGrouped);
}

void GenericRewardAnimator::OnDisable() {
    Clear();
    ItemAppearingCompleted.Remove(this);
    ItemGroupedCompleted.Remove(this);
}

void GenericRewardAnimator::CountAppeared(ItemToAnimate& item) {
    GenericReward& request = *item.genericReward;
    // Owns is asked first, so that another animator's item is not counted. With 3 items compt goes
    // 2, 1, 0, and the third item refills it for grouping.
    if (!Owns(item) || --request.compt > 0) return;
    request.compt = request.quantity;
    OnAppearingCompleted.Raise(item);
}

void GenericRewardAnimator::CountGrouped(ItemToAnimate& item) {
    if (!Owns(item) || --item.genericReward->compt > 0) return;
    std::erase(genericRewards, item.genericReward);
    OnGroupedCompleted.Raise(item);
}

void GenericRewardAnimator::NewGenericRewardAnimation(const Reward& reward, int quantity, Vec3 origin,
                                                      Vec3 destination, float delay) {
    // A request without items would never count down to its end.
    if (quantity < 1) return;
    if (!reward.reward || !reward.rewardAnimation)
        return log::Error("The reward {} needs an item template and an animation", reward.name);

    const auto request =
        std::make_shared<GenericReward>(GenericReward{reward, quantity, destination, quantity});
    Items items;
    while (std::ssize(items) < quantity) {
        ItemToAnimate& item = TakeItem(reward);
        item.genericReward = request;
        item.SetUp();
        item.object.SetLocalPosition(origin);
        // Keeps the item unseen through the delay, until StartAppearing sets its first scale.
        item.object.SetLocalScale(0);
        item.object.SetActive(true);
        items.push_back(item);
    }
    genericRewards.push_back(request);
    StartRoutine(Fly(request, std::move(items), delay));
}

void GenericRewardAnimator::NewGenericRewardAnimation(int index, int quantity, Vec3 origin, Vec3 destination,
                                                      float delay) {
    if (index >= 0 && index < std::ssize(rewards))
        NewGenericRewardAnimation(rewards[index], quantity, origin, destination, delay);
}

void GenericRewardAnimator::NewGenericRewardAnimation(std::string_view name, int quantity, Vec3 origin,
                                                      Vec3 destination, float delay) {
    // Matches the template's name, not the reward's own; an unknown name does nothing.
    const auto named = std::ranges::find_if(
        rewards, [&](const Reward& each) { return each.reward && each.reward.Name() == name; });
    if (!name.empty() && named != rewards.end())
        NewGenericRewardAnimation(*named, quantity, origin, destination, delay);
}

ItemToAnimate& GenericRewardAnimator::TakeItem(const Reward& reward) {
    for (auto idle = readyItems.end(); idle != readyItems.begin();) {
        // Copied, because the erase below would leave a reference into the list dangling.
        const Ref<ItemToAnimate> item = *--idle;
        if (!item || item->reward.name != reward.name) continue;
        readyItems.erase(idle);
        return *item;
    }
    return Instantiate(reward.reward, object).Add<ItemToAnimate>();
}

// Holds the request by value, so that the animation it refers to lives across the waits.
Routine GenericRewardAnimator::Fly(std::shared_ptr<GenericReward> request, Items items, float delay) {
    const RewardAnimationAsset& animation = *request->reward.rewardAnimation;
    co_await wait::Seconds(delay);
    Scatter(items, animation);
    co_await wait::Seconds(animation.timeAppearing);
    co_await wait::Seconds(animation.delayAfterAppear);
    for (const auto item : items) {
        // With a delay of 0.2, three items leave after 0.2, 0.4 and 0.6 seconds.
        if (!animation.allTogether) co_await wait::Seconds(animation.delayBetweenRewards);
        item->StartGrouping(request->destination);
    }
}

void GenericRewardAnimator::Scatter(const Items& items, const RewardAnimationAsset& animation) {
    for (const auto item : items) {
        const Vec3 position = item->object.Position();
        Vec3 direction;
        if (item == items.front()) {
            direction = Vec3(random::InsideUnitCircle(), 0);
        } else {
            // The first item's target, which is already set, is swung round this item. With 4
            // items and a dispersion of 0.5 the turn is 90 degrees plus up to 180.
            Object& pointer = Target();
            pointer.SetPosition(items.front()->GetToPosition());
            pointer.RotateAround(position, -kForward,
                                 360 / float(items.size()) + random::Range(0.f, animation.dispersion * 360));
            pointer.SetLocalRotation({});
            direction = Normalized(pointer.Position() - position);
        }
        item->SetAppearingToPosition(position + direction * animation.disc.RandomRadius());
        item->StartAppearing();
    }
}

Object& GenericRewardAnimator::Target() {
    if (target) return *target;
    Ref<Object> parent = object;
    // The last match wins, which is the outermost canvas; without one the pointer hangs under the
    // animator itself.
    for (Ref<Object> each = object; each; each = each->Parent())
        if (each->TryGet<Canvas>()) parent = each;
    return *(target = parent->AddChild("Target"));
}

void GenericRewardAnimator::Clear() {
    // Routines stop before the items go, so that none resumes on a destroyed one.
    StopAllRoutines();
    for (const auto item : object.GetAllInChildren<ItemToAnimate>()) item->StopAllRoutines();
    for (const auto child : object.Children()) child->Destroy();
    readyItems.clear();
    genericRewards.clear();
}

void GenericRewardAnimator::BecomeReady(ItemToAnimate& item) {
    item.object.SetLocalScale(1);
    item.object.SetActive(false);
    // Must happen once per landing: a second entry would let TakeItem hand out an item that is
    // already flying.
    readyItems.push_back(item);
}

} // namespace quarn
