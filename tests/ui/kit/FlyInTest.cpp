/*
 * Tests the animation that sends reward items to a destination, and the easing functions and
 * curves behind such motion. The fixture puts two animators on one canvas, counts the items that
 * arrive and notes when a group ends. Tests start a group, let time run and compare these tallies
 * with the number of child objects, which shows whether items were reused or cleared away. The
 * easing tests need no scene and compare plain numbers.
 */
#include "support/EngineTest.h"

#include "content/screens/CoinFlyIn.h"
#include "ui/kit/flyin/GenericRewardAnimator.h"

namespace {

using namespace quarn;

class FlyInTest : public EngineTest {
protected:
    FlyInTest() {
        Build([&](Object& canvas) {
            canvas.Add<Canvas>();
            animator = CoinFlyIn(canvas);
            bystander = CoinFlyIn(canvas);
        });
        // Both events belong to the class and not to one animator; the handlers are added for
        // "animator", the one whose groups the tests count.
        GenericRewardAnimator::ItemGroupedCompleted.Add(animator, [this](ItemToAnimate& item) {
            // An item has to be at the destination by the time its arrival is announced, not a
            // frame later.
            EXPECT_LT(glm::distance(item.object.Position(), destination), 0.01f);
            ++arrived;
        });
        GenericRewardAnimator::OnGroupedCompleted.Add(
            animator, [this](ItemToAnimate&) { ends.push_back(time::Now()); });
    }

    Ref<GenericRewardAnimator> animator, bystander;
    Vec3 destination{900, 1800, 0};
    int arrived = 0;
    std::vector<double> ends;
};

TEST_F(FlyInTest, EndsOnceWithItsLastItemBesideAnotherAnimatorAndReusesItsItems) {
    animator->NewGenericRewardAnimation(0, 3, {}, destination, 0);
    ASSERT_TRUE(RunUntil([&] { return !ends.empty(); }));
    EXPECT_EQ(arrived, 3);

    animator->NewGenericRewardAnimation("Coin", 5, {}, destination, 0.5f);
    // Starts nothing, and neither do the two calls below: the name and the index match no reward,
    // and the count is negative.
    animator->NewGenericRewardAnimation("Gem", 5, {}, destination, 0);
    animator->NewGenericRewardAnimation(1, 5, {}, destination, 0);
    animator->NewGenericRewardAnimation(0, -1, {}, destination, 0);
    RunFor(3);
    // The 3 items of the first group and the 5 of "Coin" make 8 arrivals in 2 groups. There are 5
    // children and not 8, because the second group took over the first three items and added two.
    EXPECT_EQ(std::tuple(arrived, ends.size(), animator->object.ChildCount()), std::tuple(8, 2u, 5));
}

TEST_F(FlyInTest, WithoutDispersionTheLaterItemsShareOneDirectionWithinTheDisc) {
    Reward reward = CoinReward();
    // The reward holds its animation by pointer, so a copy is changed and put in its place;
    // whatever else uses the original keeps its values.
    RewardAnimationAsset animation = *reward.rewardAnimation;
    animation.dispersion = 0;
    animation.disc = {1, 1, 100};
    reward.rewardAnimation = std::make_shared<RewardAnimationAsset>(animation);
    animator->NewGenericRewardAnimation(reward, 4, {}, destination, 0);
    Step(3);

    const auto items = animator->object.GetAllInChildren<ItemToAnimate>();
    const auto offset = [&](int i) { return items[i]->GetToPosition() - animator->object.Position(); };
    const Vec3 first = Normalized(offset(0));
    // The expected offset is the first item's direction turned a quarter clockwise, (x, y)
    // becoming (y, -x), at length 100. All three later items must share it.
    for (int i = 1; i < 4; ++i) EXPECT_LT(glm::distance(offset(i), Vec3{first.y, -first.x, 0} * 100.f), 0.1f);
}

TEST_F(FlyInTest, DisablingEndsItWithoutAWordAndABadRewardIsAnError) {
    animator->NewGenericRewardAnimation(0, 4, {}, destination, 0);
    // Stops while the items are still on their way, so none has arrived and no end has been
    // announced.
    RunFor(0.4f);
    animator->SetEnabled(false);
    RunFor(2);
    // The items are gone at once with the group, and the two further seconds must bring no late
    // event.
    EXPECT_EQ(std::tuple(arrived, ends.size(), animator->object.ChildCount()), std::tuple(0, 0u, 0));

    ExpectError("needs an item template");
    bystander->NewGenericRewardAnimation(Reward{"Empty"}, 1, {}, destination, 0);
}

TEST(FlyInEasing, KnownValuesAndSlopes) {
    using enum flyin::Ease;
    // Each progress is scaled to the range from 10 to 20, so 0.875 is expected as 18.75.
    // EaseInQuad at time 2 gives 4, so it does not clamp its time, whereas Spring at 3 stays at 1.
    // The exponential curves miss their ends by 1/1024.
    const std::tuple<flyin::Ease, float, float> cases[] = {{EaseInQuad, 2, 4},
                                                           {EaseOutCubic, 0.5f, 0.875f},
                                                           {EaseInOutQuart, 0.25f, 0.03125f},
                                                           {EaseInExpo, 0, 1 / 1024.f},
                                                           {EaseOutExpo, 1, 1023 / 1024.f},
                                                           {Spring, 3, 1},
                                                           {EaseOutBounce, 0.2f, 0.3025f},
                                                           {EaseInBack, 0.5f, -0.0877f},
                                                           {EaseInOutElastic, 0.35f, 0.0625f},
                                                           {EaseOutElastic, 1, 1}};
    for (const auto& [ease, time, progress] : cases)
        EXPECT_NEAR(flyin::CalculationEasing::GetEasingFunction(ease)(10, 20, time), 10 + 10 * progress,
                    0.001f)
            << ToString(ease);
    EXPECT_NEAR(flyin::CalculationEasing::GetEasingFunctionDerivative(EaseInOutQuad)(0, 2, 0.25f), 1, 0.01f);
}

TEST(FlyInEasing, EveryGeneratedCurveFollowsItsEquation) {
    // Counts through the enumeration by number, so a new kind is covered as long as the values run
    // from 0 without a gap.
    for (int kind = 0; kind < flyin::kEaseCount; ++kind) {
        const auto ease = flyin::Ease(kind);
        const AnimationCurve curve = flyin::CurveEasing::GenerateAnimationCurve(ease);
        // The curve only approximates the equation, hence the wide tolerance of 0.03.
        for (float t = 0; t < 1; t += 0.03f)
            ASSERT_NEAR(curve.Evaluate(t), flyin::CalculationEasing::GetEasingFunction(ease)(0, 1, t), 0.03f)
                << ToString(ease) << " at " << t;
    }
}

} // namespace
