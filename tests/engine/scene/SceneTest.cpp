/*
 * Checks the life of objects and components from building to destruction, and what becomes of
 * events, promises, tweens and routines when their owner goes. Recorder and Yielder write their
 * callbacks into a list that the test owns, so an order of calls is compared as text, and Ticker
 * runs a function of the test in its updates. Waking, Destroy and changes of scene take effect in
 * Step, so many tests look both before and after one.
 */
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;
using SceneTest = EngineTest;
using Calls = std::vector<std::string>;

// Holds the test's list by reference, so the list must outlive it. The tests here destroy their
// recorders and step once more before the list goes out of scope.
struct Recorder final : Component {
    Calls& calls;

    explicit Recorder(Calls& into) : calls(into) {}
    void Note(const char* what) { calls.push_back(object.name + " " + what); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

// An empty std::function throws when it is called, so tick must be set before the first update.
// Tests that want the component merely as an owner disable it instead.
struct Ticker final : Component {
    std::function<void()> tick;

    void OnUpdate() override { tick(); }
};

TEST_F(SceneTest, ATemplateIsBuiltWholeAndThenWokenInHierarchyOrder) {
    Calls calls;
    Object& root = Build([&](Object& built) {
        built.AddChild("A").Add<Recorder>(calls);
        built.AddChild("Asleep").Add<Recorder>(calls).object.SetActive(false);
        built.Add<Recorder>(calls);
        EXPECT_TRUE(calls.empty());
    });
    Step();
    // Each stage runs through the whole hierarchy before the next begins, parent before child,
    // although the root got its recorder last. The sleeping child hears nothing, and the exchange
    // empties the list for the second half.
    EXPECT_THAT(std::exchange(calls, {}),
                ElementsAre("Test create", "A create", "Test enable", "A enable", "Test first", "A first"));
    EXPECT_EQ(scenes::FindAll<Recorder>().size(), 3u);

    const Ref<Object> sleeper = root.Find("Asleep");
    root.Destroy();
    // Destroy just marks the object; it goes during the next step, and the reference then turns
    // false.
    EXPECT_TRUE(sleeper);
    Step();
    EXPECT_FALSE(sleeper);
    // The sleeper was not created as far as its callbacks go, so it gets no farewell either.
    EXPECT_THAT(calls, ElementsAre("Test disable", "A disable", "Test destroy", "A destroy"));
}

/// Gives way at once, as the second copy of a manager that outlives scenes does.
struct Yielder final : Component {
    Calls& calls;

    explicit Yielder(Calls& into) : calls(into) {}
    void OnCreate() override {
        calls.push_back("yielder create");
        object.Destroy();
    }
    void OnEnable() override { calls.push_back("yielder enable"); }
    void OnFirstFrame() override { calls.push_back("yielder first"); }
    void OnUpdate() override { calls.push_back("yielder update"); }
    void OnDestroy() override { calls.push_back("yielder destroy"); }
};

TEST_F(SceneTest, AnObjectOnItsWayOutGetsNoMoreCallbacksButItsDeparture) {
    Calls calls;
    Build([&](Object& built) {
        built.Add<Yielder>(calls);
        built.AddChild("Child").Add<Recorder>(calls);
    });
    Step(2);
    // Having never been enabled, the yielder is not disabled. Its child is gone before its own
    // turn to be created and so records nothing.
    EXPECT_THAT(std::exchange(calls, {}), ElementsAre("yielder create", "yielder destroy"));

    // One that is destroyed by an earlier update of the same frame.
    CreateObject("Doomer").Add<Ticker>().tick = [&] {
        // The doomer was made first and updates first. The victim has had its first frame by then,
        // but loses its update of that same frame.
        if (const Ref<Object> victim = scenes::FindByName("Victim")) victim->Destroy();
    };
    Object& victim = CreateObject("Victim");
    victim.Add<Recorder>(calls);
    victim.Add<Ticker>().tick = [&] { calls.push_back("victim update"); };
    Step();
    EXPECT_THAT(calls, ElementsAre("Victim create", "Victim enable", "Victim first", "Victim disable",
                                   "Victim destroy"));
}

TEST_F(SceneTest, AnAbsentReferenceIsLoggedWithThePathAndTheGameGoesOn) {
    const Ref<Object> gone = CreateObject("Gone");
    gone->Destroy();
    Step();
    // The old reference must still count as absent and not lead to the newcomer in its place.
    CreateObject("Heir"); // takes over the slot
    int ticks = 0;
    CreateObject("Clumsy").Add<Ticker>().tick = [&] { gone->name = "?"; };
    CreateObject("Other").Add<Ticker>().tick = [&] { ++ticks; };
    Step(2);
    EXPECT_EQ(ticks, 2);
    ExpectError("Test/Clumsy (Ticker): used an absent Object");
}

TEST_F(SceneTest, WhatAnObjectOwnsIsDroppedUnrunWhenItIsDestroyedMidway) {
    int runs = 0, paid = 0;
    auto& owner = CreateObject("Owner").Add<Ticker>();
    owner.SetEnabled(false);
    Event<> event;
    Promise promise;
    event.Add(owner, [&] { ++runs; });
    promise.Then(owner, [&] { ++runs; });
    // The tween destroys its owner from within its own update, so it is dropped while it is
    // running and its completion does not come.
    tween::Move(owner, kUp, 1).OnUpdate(owner, [&owner] { owner.object.Destroy(); }).OnComplete(owner, [&] {
        ++runs;
    });
    // A guarantee pays when it is dropped without having run. One is held by this call and one by
    // the routine below, which makes two payments and no runs.
    tween::DelayedCall(owner, 1, [&runs, pay = Guarantee([&] { ++paid; })] { ++runs; });
    owner.StartRoutine([&runs, pay = Guarantee([&] { ++paid; })]() -> Routine {
        co_await wait::Seconds(1);
        ++runs;
    });

    RunFor(2);
    event.Raise();
    promise.Resolve();
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(paid, 2);
    // The sum is zero only if nothing is left in any of the three.
    EXPECT_EQ(tween::Count() + routines::Count() + event.ListenerCount(), 0);
}

TEST_F(SceneTest, AnEventRunsOverTheListenersThatItStartedWith) {
    Event<> event;
    Calls calls;
    Object& first = CreateObject("First");
    Object& second = CreateObject("Second");
    // During the first raise this listener removes both, adds a late one and destroys its owner.
    // The second was there at the start and still runs, the late one waits for the next raise, and
    // by then it is the only one left.
    event.Add(first, [&] {
        event.Remove(first);
        event.Remove(second);
        event.Add(second, [&] { calls.push_back("late"); });
        first.DestroyImmediately();
    });
    event.Add(second, [&] { calls.push_back("second"); });
    event.Raise();
    event.Raise();
    EXPECT_THAT(calls, ElementsAre("second", "late"));
}

TEST_F(SceneTest, DeactivatingEndsRoutinesButNotTweensOrInvokedCalls) {
    auto& host = CreateObject("Host").Add<Ticker>();
    host.SetEnabled(false);
    Calls calls;
    // Kept in a variable because a coroutine reaches the captures of its lambda through the lambda
    // itself, which must exist until the routine is done.
    const auto inner = [&]() -> Routine {
        co_await wait::Frames(2);
        calls.push_back("inner");
    };
    host.StartRoutine([&]() -> Routine {
        co_await inner();
        // The routine has ended by its next wait, so "never" is not recorded. The calls due at 0.2
        // and 0.3 seconds still come, although the host is inactive.
        host.object.SetActive(false);
        co_await wait::NextFrame();
        calls.push_back("never");
    });
    host.Invoke(0.2f, [&] { calls.push_back("invoked"); });
    tween::DelayedCall(host, 0.3f, [&] { calls.push_back("tween"); });
    RunFor(1);
    EXPECT_THAT(calls, ElementsAre("inner", "invoked", "tween"));
}

TEST_F(SceneTest, ScenesChangeBetweenFramesInOrderAndAnnounceWhileTheOldOneExists) {
    scenes::Register("Extra", [](Object& root) { root.AddChild("Thing"); });
    const Ref<Object> kept = CreateObject("Kept"), left = CreateObject("Left");
    kept->KeepAcrossScenes();
    Calls calls;
    scenes::activeChanged.Add(kept, [&](const std::string& from, const std::string& to) {
        // Records whether an object of the old scene still exists at the time of the announcement.
        calls.push_back(fmt::format("{}>{} {}", from, to, bool(left)));
    });

    scenes::Load("Extra", scenes::Mode::Additive);
    scenes::Unload("Test");
    // Both requests wait for the step, so until then the old scene is the one loaded.
    EXPECT_THAT(scenes::Loaded(), ElementsAre("Test"));
    Step();
    EXPECT_THAT(scenes::Loaded(), ElementsAre("Extra"));
    EXPECT_THAT(calls, ElementsAre("Test>Extra true"));
    EXPECT_TRUE(kept && !left);
}

TEST_F(SceneTest, QuittingFulfilsGuaranteesAndResetsStatics) {
    static Static<int> launches{7};
    launches = 8;
    int paid = 0;
    // Due after 9 seconds, the call does not come before the launch. Dropping it pays once.
    tween::DelayedCall(PersistentOwner(), 9, [pay = Guarantee([&] { ++paid; })] { pay.Fulfil(); });
    Launch();
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(*launches, 7);
}

TEST_F(SceneTest, ChangingParentKeepsTheWorldPlacement) {
    Object& parent = CreateObject("Parent");
    parent.SetPosition({1, 2, 3});
    parent.SetEulerAngles({0, 90, 0});
    parent.SetLocalScale(2);
    EXPECT_NEAR(glm::distance(parent.Forward(), kRight), 0, 1e-5);

    Object& child = CreateObject("Child");
    child.SetPosition({5, 2, 3});
    child.SetEulerAngles({20, 30, 40});
    child.SetParent(parent);
    // Turned by 90 degrees the parent faces along x, where the child is 4 units ahead. At a scale
    // of 2 that is 2 units along its own z.
    EXPECT_NEAR(glm::distance(child.LocalPosition(), Vec3{0, 0, 2}), 0, 1e-4);
    EXPECT_NEAR(glm::distance(child.EulerAngles(), Vec3{20, 30, 40}), 0, 1e-3);
    EXPECT_FLOAT_EQ(child.WorldScale().x, 1);
}

TEST_F(SceneTest, ABrokenAssetIsNamedWithItsField) {
    const Data data = Data::Parse(R"({"rings": [{"yaw": 1}, {"yaw": "far"}]})", "level.json");
    // The message gives the file, the index counted from 0 and the field, so the faulty value can
    // be found without a debugger.
    EXPECT_THAT([&] { data["rings"][1]["yaw"].As<float>(); },
                testing::ThrowsMessage<AssetError>("level.json: rings[1].yaw must be a number"));
}

} // namespace
