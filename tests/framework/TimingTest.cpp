/*
 * Checks when delays and promises end as frames go by, with the clock stopped, through pauses and
 * after a skip or cancel. The delay tests share one counter, raised by the action that Counting()
 * attaches, so it shows both whether a delay has ended and whether it ran twice.
 */
#include "support/EngineTest.h"

#include "framework/timing/Delay.h"
#include "framework/timing/PromiseTools.h"
#include "framework/timing/RoutineManager.h"

namespace {

using namespace quarn;

class TimingTest : public EngineTest {
protected:
    DelayAction& Counting(float seconds) {
        return ExtendedAction::Delay({PersistentOwner(), [this] { ++runs; }}, seconds);
    }

    int runs = 0;
};

TEST_F(TimingTest, ADelayEndsAtItsFirstTickAfterTheTimeEvenWhileTheGameIsStopped) {
    time::SetScale(0);
    const Ref delay = Counting(2.5f).Begin();
    // A delay that is already running refuses a second start with an error and goes on as it was.
    delay->Begin();
    ExpectError("Delayer can't start");
    // The time is up at 2.5 s, but the delay notices at its next tick, between 2.9 s and 3.1 s.
    // The Ref is empty afterwards because the delay is gone.
    RunFor(2.9f);
    EXPECT_EQ(runs, 0);
    RunFor(0.2f);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(delay);
}

TEST_F(TimingTest, PausedTimeDoesNotCountHoweverOftenItIsPaused) {
    // The delay isn't begun here, so the first 5 s don't count. Of the rest just 0.4 + 0.55 = 0.95
    // s do, and the last 0.1 s takes it past the full second.
    Delay& delay = Counting(1).Frequency(0.1f);
    RunFor(5);
    delay.Pause().Resume();
    RunFor(0.4f);
    delay.Pause();
    RunFor(5);
    delay.Pause().Resume();
    RunFor(0.55f);
    EXPECT_EQ(runs, 0);
    RunFor(0.1f);
    EXPECT_EQ(runs, 1);
}

TEST_F(TimingTest, ADelayRunsItsActionAtMostOnce) {
    // The condition ends this delay as it begins, so the Skip() that follows must not run the
    // action again. The cancelled one below adds nothing, even when skipped.
    Counting(0).SkipIf([] { return true; }).Begin().Skip();
    Delay& cancelled = Counting(1).Begin();
    cancelled.Cancel();
    cancelled.Skip();
    RunFor(2);
    EXPECT_EQ(runs, 1);
}

TEST_F(TimingTest, PromisesChainWaitsAndStopWithTheirHost) {
    const Ref<Component> host = RoutineManager::Instance();
    const Promise frames = Promises::WaitFrames(PromiseTools::Duration(0, true), host, 3);
    const Promise routine = Promises::ThenRoutine(
        Promises::Duration(frames, 0.5f, false), []() -> Routine { co_await wait::Frames(2); }, host);
    const Promise never = Promises::WaitUntil(routine, host, [] { return false; });
    // With the clock stopped the chain still moves on, so its half second has to be real time.
    time::SetScale(0);
    Step(2);
    EXPECT_TRUE(frames.IsPending());
    Step();
    EXPECT_TRUE(frames.IsResolved() && routine.IsPending());
    RunFor(0.6f);
    EXPECT_TRUE(routine.IsResolved());

    // Without its host the wait stops being checked, and the promise stays pending instead of
    // resolving.
    host->object.Destroy();
    Step(2);
    EXPECT_TRUE(never.IsPending());
    EXPECT_THAT([] { Tweens::GetPromise({}); }, testing::ThrowsMessage<std::exception>("Tween is null"));
}

} // namespace
