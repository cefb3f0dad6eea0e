/*
 * Feeds raw presses, moves and keys into the input queue and checks what the game sees frame by
 * frame, then tests the window's viewport, its choice of drawing threads and the snapping of frame
 * times. Fed events show up only once Step has begun a new frame, so the tests feed first, step,
 * and then ask.
 */
#include "support/EngineTest.h"

#include "engine/platform/FramePacer.h"
#include "engine/platform/Window.h"

#include <thread>

namespace {

class InputTest : public EngineTest {
protected:
    /// A letter a frame: Pressed, held, Released or nothing.
    std::string PointerOver(int frames) {
        std::string story;
        for (int i = 0; i < frames; ++i) {
            Step();
            // Pressed is asked before held, so a frame that counts as both gives P.
            story += input::PointerPressed()    ? 'P'
                     : input::PointerHeld()     ? 'h'
                     : input::PointerReleased() ? 'R'
                                                : '.';
        }
        return story;
    }
};

TEST_F(InputTest, TapsShorterThanAFrameAreAllSeen) {
    // Four events arrive before the first frame and are dealt out one change a frame, which leaves
    // nothing for the fifth.
    for (int tap = 0; tap < 2; ++tap) {
        input::feed::Press({10, 20});
        input::feed::Release({10, 20});
    }
    EXPECT_EQ(PointerOver(5), "PRPR.");

    input::feed::KeyDown(Key::Space);
    input::feed::KeyUp(Key::Space);
    Step();
    EXPECT_TRUE(input::KeyPressed(Key::Space));
    Step();
    EXPECT_FALSE(input::KeyPressed(Key::Space) || input::KeyHeld(Key::Space));
}

TEST_F(InputTest, APressShowsWhereItLandedAndNoMovementIsLost) {
    input::feed::Press({10, 20});
    input::feed::Move({15, 20});
    input::feed::Move({40, 25});
    Step();
    EXPECT_EQ(input::PointerPosition(), Vec2(10, 20));
    Step();
    // The frame of the press still showed (10, 20), so both moves fall into this one: 40 - 10 and
    // 25 - 20.
    EXPECT_EQ(input::Touches()[0].delta, Vec2(30, 5));
    Step();
    EXPECT_EQ(input::Touches()[0].phase, TouchPhase::Stationary);
}

TEST_F(InputTest, ASecondFingerLeavesThePointerAloneAndLostFocusCancelsBoth) {
    input::feed::Press({10, 20});
    Step();
    input::feed::Press({300, 300}, 1);
    input::feed::Move({310, 300}, 1);
    EXPECT_EQ(PointerOver(2), "hh");
    EXPECT_EQ(input::PointerPosition(), Vec2(10, 20));

    runtime->SetFocus(false);
    EXPECT_EQ(PointerOver(1), "R");
    EXPECT_EQ(std::ranges::count(input::Touches(), TouchPhase::Canceled, &Touch::phase), 2);
    // The finger's real release comes after the cancel and must not show as a second R.
    input::feed::Release({10, 20});
    EXPECT_EQ(PointerOver(2), "..");
}

TEST(Window, WiderThanThreeToFourGetsSideBars) {
    EXPECT_EQ(ViewportOf({768, 1024}), (Rect{{0, 0}, {768, 1024}}));
    // A picture 1080 high is 1080 * 3 / 4 = 810 wide, which leaves (1920 - 810) / 2 = 555 on
    // either side.
    EXPECT_EQ(ViewportOf({1920, 1080}), (Rect{{555, 0}, {1365, 1080}}));
    EXPECT_FALSE(ViewportOf({0, 0}).IsEmpty());
}

TEST(Window, ASoftwareRasteriserDrawsWithAFewThreadsUnlessThePlayerSaysHowMany) {
    // The count of cores may be 0, which hardware_concurrency returns when it cannot tell; that
    // still has to give one thread.
    for (const auto [cores, threads] : {std::pair{0u, 1}, {1u, 1}, {3u, 3}, {4u, 4}, {15u, 4}, {64u, 4}})
        EXPECT_EQ(RasteriserThreads(cores), threads) << cores;

    const auto threadsOfAWindow = [] {
        const Window window{{.size = Int2{16}, .mode = WindowSettings::Mode::Offscreen}};
        const char* threads = std::getenv("LP_NUM_THREADS");
        return std::string(threads ? threads : "unset");
    };
    unsetenv("LP_NUM_THREADS");
    EXPECT_EQ(threadsOfAWindow(), std::to_string(RasteriserThreads(std::thread::hardware_concurrency())));
    setenv("LP_NUM_THREADS", "7", 1);
    EXPECT_EQ(threadsOfAWindow(), "7");
    // The environment belongs to the whole process, so the variable is cleared for the tests that
    // follow.
    unsetenv("LP_NUM_THREADS");
}

TEST(Window, FrameTimesSnapOnlyNearWholeSteps) {
    EXPECT_EQ(SnapFrameTime(0.0152f), time::kFixedStep);
    EXPECT_EQ(SnapFrameTime(0.0345f), 2 * time::kFixedStep);
    // This is one and a half steps, too far from a whole number of them to be snapped.
    EXPECT_EQ(SnapFrameTime(0.025f), 0.025f);
}

} // namespace
