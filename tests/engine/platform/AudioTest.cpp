/*
 * Plays sounds and checks, in engine time, how long a source counts as playing, and that an
 * unknown name is reported once.
 */
#include "support/EngineTest.h"

namespace {

using AudioTest = EngineTest;

TEST_F(AudioTest, ASourceKeepsTimeInSilence) {
    auto& source = CreateObject("Speaker").Add<AudioSource>("bell");
    const auto secondsAt = [&](float pitch) {
        source.pitch = pitch;
        source.Play();
        const double start = time::Now();
        EXPECT_TRUE(RunUntil([&] { return !source.IsPlaying(); }));
        return time::Now() - start;
    };
    const double usual = secondsAt(1);
    EXPECT_GT(usual, 0.2);
    // Twice the pitch gets through the clip in half the time.
    EXPECT_NEAR(secondsAt(2), usual / 2, 0.02);

    source.loops = true;
    source.Play();
    RunFor(5);
    EXPECT_TRUE(source.IsPlaying());
    source.object.SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, AnUnknownClipIsReportedOnce) {
    ExpectError("Unknown sound \"kazoo\"");
    audio::Play("kazoo");
    // The second call meets the same unknown name but must add no second error.
    audio::Play("kazoo");
    EXPECT_EQ(log::ErrorCount(), 1);
}

} // namespace
