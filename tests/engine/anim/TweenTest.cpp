/*
 * Moves, scales and animates a single object, and reads its transform after set stretches of time.
 * The slides are linear, so the place at any moment is simple proportion: a slide from 0 to 4 in
 * one second is at 1 after a quarter. Callbacks write to local lists and counters, which show the
 * order and number of calls.
 */
#include "support/EngineTest.h"

namespace {

class TweenTest : public EngineTest {
protected:
    float X() const { return thing.LocalPosition().x; }
    Tween SlideTo(float x, float seconds) { return tween::LocalMoveX(thing, x, seconds).Eased(Ease::Linear); }

    Object& thing = CreateObject("Thing");
};

TEST_F(TweenTest, EveryEaseRunsFromZeroToOneWithoutAJump) {
    for (int index = 0; index <= int(Ease::InOutBounce); ++index) {
        // Neighbouring samples lie a thousandth apart and may differ by 0.05 at most, which leaves
        // room for steep curves but not for a break between two pieces of one.
        for (float t = 0; t < 1; t += 0.001f)
            ASSERT_NEAR(Evaluate(Ease(index), t), Evaluate(Ease(index), t + 0.001f), 0.05)
                << index << " at " << t;
    }
    // At half time this ease gives 1 - 0.5 * 0.5 = 0.75. An ease may also pass 1 on its way, so
    // callers must not count on values between 0 and 1.
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1);
}

TEST_F(TweenTest, ItReadsItsStartAfterItsDelayAndOnlyDelayedCallsIgnoreTheTimeScale) {
    bool called = false;
    SlideTo(10, 1).Delay(0.5f);
    tween::DelayedCall(thing, 0.5f, [&] { called = true; });
    // With time at a standstill the slide's delay does not run down either, while the delayed call
    // still comes due.
    time::SetScale(0);
    RunFor(0.5f);
    EXPECT_TRUE(called);

    time::SetScale(1);
    // The slide has yet to start, so it must set out from 6: after the other 0.5 s of delay and
    // half of its second it is halfway from 6 to 10, at 8. A start read on creation would give 5.
    thing.SetLocalPosition({6, 0, 0});
    RunFor(1);
    EXPECT_NEAR(X(), 8, 0.01);
}

TEST_F(TweenTest, LoopsRestartSwingBackOrAddUp) {
    for (const auto& [kind, midway, end] :
         {std::tuple{Loop::Restart, 1.f, 4.f}, {Loop::Yoyo, 3.f, 0.f}, {Loop::Incremental, 5.f, 8.f}}) {
        thing.SetLocalPosition(Vec3{0});
        SlideTo(4, 1).Loops(2, kind);
        // A quarter into the second loop: Restart is at 1 again, Yoyo has come back from 4 to 3,
        // and Incremental has gone on from 4 to 5.
        RunFor(1.25f);
        EXPECT_NEAR(X(), midway, 0.01);
        RunFor(1);
        EXPECT_EQ(X(), end);
    }
}

TEST_F(TweenTest, ASequencePlaysItsPartsInOrderInEveryLoop) {
    std::vector<float> seen;
    const auto look = [&] { seen.push_back(X()); };
    // One loop lasts 1.5 s, as the joined scaling runs beside the first slide and adds nothing. At
    // 1.25 s the second slide is halfway from 2 to 5, at 3.5. The second loop has to put x back to
    // 0 before its first look.
    tween::Sequence(thing)
        .AppendCallback(look)
        .Append(SlideTo(2, 0.5f))
        .Join(tween::Scale(thing, 3, 0.25f))
        .AppendCallback(look)
        .AppendInterval(0.5f)
        .Append(SlideTo(5, 0.5f))
        .Loops(2)
        .OnComplete(thing, look);
    RunFor(1.25f);
    EXPECT_NEAR(X(), 3.5, 0.01);
    RunFor(2);
    EXPECT_THAT(seen, testing::ElementsAre(0, 2, 0, 2, 5));
    EXPECT_EQ(thing.LocalScale().x, 3);
}

TEST_F(TweenTest, FromJumpsAtOnceAndBlendableChangesAddUp) {
    SlideTo(-4, 1).From();
    EXPECT_EQ(X(), -4);
    RunFor(1);
    // The slide before has ended at 0, where the object stood when it was made. Each blendable
    // slide adds only its own change, so 3 and 4 make 7 though they overlap.
    SlideTo(3, 1).Blendable();
    SlideTo(4, 0.5f).Blendable();
    RunFor(1);
    EXPECT_NEAR(X(), 7, 1e-3);
}

TEST_F(TweenTest, OverlappingPunchesLeaveNoTrace) {
    for (int i = 0; i < 5; ++i) {
        tween::PunchScale(thing, Vec3{0.5f}, 0.4f);
        Step(5);
        EXPECT_NE(thing.LocalScale().x, 1);
    }
    RunFor(1);
    // A punch that took the scale found at its start for the resting one would leave part of an
    // earlier punch behind.
    EXPECT_EQ(thing.LocalScale(), Vec3{1});
}

TEST_F(TweenTest, KillingStopsShortAndCompletingRunsTheCallbackOnce) {
    int completions = 0;
    SlideTo(10, 1).OnComplete(thing, [&] { ++completions; });
    RunFor(0.5f);
    tween::Kill(thing);
    SlideTo(20, 1).Id("slide").OnComplete(thing, [&] {
        ++completions;
        // Completing everything from within a completion must not run this same callback again.
        // The killed slide adds nothing to the count either, so it ends at 1.
        tween::CompleteAll();
    });
    EXPECT_NEAR(X(), 5, 0.01);
    tween::CompleteId("slide");
    RunFor(2);
    EXPECT_EQ(X(), 20);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, AnAnimatorFollowsTriggersAndAnnouncesCuesAndEnds) {
    std::vector<std::string> heard;
    auto& animator = thing.Add<Animator>();
    animator.AddState({.name = "Idle", .seconds = 1, .loops = true})
        .AddState({.name = "Open",
                   .seconds = 0.5f,
                   .pose = [](Object& posed, float t) { posed.SetLocalScale(1 + t); },
                   .next = "Idle",
                   .cues = {{0.25f, {thing, [&] { heard.push_back("cue"); }}}}})
        .AddTrigger("open", "Open");
    animator.stateEnded.Add(thing, [&](const std::string& state) { heard.push_back(state); });
    animator.SetTrigger("open");
    RunFor(3);
    // Idle lasts one second and comes round more than once in this time, but a looping state
    // announces no end.
    EXPECT_THAT(heard, testing::ElementsAre("cue", "Open"));
    EXPECT_EQ(animator.Current()->name, "Idle");
    // The pose gets the share of the state that has passed, not seconds, so Open ends at 1 + 1 =
    // 2. Idle has no pose and leaves the scale there.
    EXPECT_EQ(thing.LocalScale().x, 2);
}

} // namespace
