/*
 * Exercises the bases that managers, views and pooled objects are built on: finding or making a
 * single instance, fading in and out, and handing out instances. The tests move frames on
 * themselves, so they can look at the state before and after a destruction, a scene change or half
 * a fade.
 */
#include "support/EngineTest.h"

#include "framework/base/PoolManager.h"
#include "framework/base/View.h"

namespace {

using namespace quarn;
using FrameworkTest = EngineTest;

struct Manager final : SingletonMB<Manager> {};
struct Keeper final : BaseGameManager<Keeper> {};
struct Screen final : View<Screen> {};

TEST_F(FrameworkTest, ASingletonIsFoundAgainAfterItIsDestroyedAndWarnsOfTwins) {
    EXPECT_FALSE(Manager::Instance());
    const Ref first = CreateObject("First").Add<Manager>(), second = CreateObject("Second").Add<Manager>();
    EXPECT_EQ(Manager::Instance(), first);
    EXPECT_EQ(Manager::Instance(), first);
    // Two lookups have met the twins by now, yet just one warning may be logged.
    EXPECT_EQ(CountLogged(log::Level::Warning, "more than one manager of this type in this scene : Manager"),
              1);
    // Once the found instance is gone, the next lookup has to search again and settle on the twin.
    first->object.Destroy();
    Step();
    EXPECT_EQ(Manager::Instance(), second);
}

TEST_F(FrameworkTest, APersistentManagerIsMadeOnceFromItsTemplate) {
    // Without a template there is nothing to make the manager from, so the result is empty and an
    // error is logged.
    EXPECT_FALSE(Keeper::GetInstance());
    ExpectError("Keeper is not found");
    resources::Provide<Template>("Keeper", [] {
        return Template{"Keeper", [](Object& root) { root.Add<Keeper>(); }};
    });
    const auto keeper = Keeper::GetInstance();
    scenes::Load("Test");
    Step();
    EXPECT_EQ(Keeper::GetInstance(), keeper);
    // Its place under GameManagers goes with outliving the scene change above.
    EXPECT_EQ(keeper->object.Parent()->name, "GameManagers");
}

TEST_F(FrameworkTest, AViewTakesTapsOnlyOnceItHasFadedIn) {
    Object& root = Build([](Object& built) { built.Add<Screen>().m_Group = built.Add<CanvasGroup>(); });
    const CanvasGroup& group = *root.Get<CanvasGroup>();
    int hides = 0, fades = 0;
    Screen::OnHide.Add(root, [&] { ++hides; });
    Screen::OnTransitionFinished.Add(root, [&] { ++fades; });

    Screen::Instance()->Hide();
    RunFor(1);
    // Hiding raises OnHide alone; OnTransitionFinished is kept for the end of the fade in.
    EXPECT_EQ(std::pair(hides, fades), std::pair(1, 0));
    Screen::Instance()->Show();
    RunFor(0.15f);
    // Half the alpha after 0.15 s means a fade of about 0.3 s, so 0.35 s in all is enough to
    // finish it.
    EXPECT_NEAR(group.alpha, 0.5, 0.01);
    EXPECT_FALSE(group.interactable);
    RunFor(0.2f);
    EXPECT_TRUE(group.alpha == 1 && group.interactable && group.blocksRaycasts && fades == 1);
}

TEST_F(FrameworkTest, PoolsRecycleOrGrowAndForgetWhatWasDestroyedElsewhere) {
    auto& pools = CreateObject("Pools").Add<PoolManager>();
    const Template thing{"Thing", [](Object&) {}};
    pools.CreatePool("limited", thing, 2, true);
    const Ref<Object> oldest = pools.GetInstance("limited"), other = pools.GetInstance("limited");
    // The pool holds two and recycles, so a third request gets the instance that was handed out
    // first.
    EXPECT_EQ(pools.GetInstance("limited"), oldest);

    // Freed twice and then destroyed, this instance must not be handed out again, which leaves the
    // oldest as the one to recycle.
    pools.FreeInstance("limited", other);
    pools.FreeInstance("limited", other);
    other->Destroy();
    Step();
    EXPECT_EQ(pools.GetInstance("limited"), oldest);

    // Starting from zero without recycling, each request has to make a new instance.
    pools.CreatePool("growing", thing, 0, false);
    EXPECT_NE(pools.GetInstance("growing"), pools.GetInstance("growing"));
    pools.CreatePool("bare", {}, 3, false);
    EXPECT_FALSE(pools.GetInstance("bare"));
    EXPECT_FALSE(pools.GetInstance("unknown"));
    ExpectError("There is no pool for the object unknown ! can't return any object");
}

} // namespace
