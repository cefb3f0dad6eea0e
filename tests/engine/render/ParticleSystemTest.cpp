/*
 * Runs particle systems and a trail for set times and checks how many particles live, where they
 * are, and when a system stops. Counts follow from burst, rate and lifetime; long lifetimes keep
 * particles from dying during a test, so that a count shows all that were emitted.
 */
#include "support/EngineTest.h"

namespace {

using ParticleSystemTest = EngineTest;

TEST_F(ParticleSystemTest, ARunEmitsItsBurstAndRateInChildrenTooAndThenDiesOut) {
    Object& root = CreateObject("Effect");
    auto& burst = root.Add<ParticleSystem>(Emitter{.burst = 10, .lifetime = {2}});
    auto& stream = root.AddChild("Stream").Add<ParticleSystem>(Emitter{.rate = 20, .lifetime = {2}});
    // A copy of the game's generator. That both give the same next value at the end shows that the
    // particles drew nothing from the game's random numbers.
    RandomGenerator gameStream = random::Generator();

    burst.Play();
    RunFor(1.5f);
    EXPECT_EQ(burst.ParticleCount(), 10);
    EXPECT_NEAR(stream.ParticleCount(), 20, 1);
    // Emission has ended by now, but the system counts as playing while its particles live.
    EXPECT_TRUE(stream.IsPlaying());

    RunFor(2);
    EXPECT_EQ(stream.ParticleCount(), 0);
    EXPECT_FALSE(stream.IsPlaying());
    EXPECT_EQ(random::Value(), gameStream.Value());
}

TEST_F(ParticleSystemTest, TheQualityLevelScalesBurstsAndRatesButNotAskedForParticles) {
    for (int level = quality::kLowest; level <= quality::kHighest; ++level) {
        Launch();
        quality::SetLevel(level);
        const float density = quality::kLevels[level].particleDensity;
        auto& burst = CreateObject("Burst").Add<ParticleSystem>(Emitter{.burst = 10, .lifetime = {9}});
        auto& stream = CreateObject("Stream").Add<ParticleSystem>(Emitter{.rate = 20, .lifetime = {9}});
        auto& asked = CreateObject("Asked").Add<ParticleSystem>(Emitter{.lifetime = {9}});
        burst.Play();
        stream.Play();
        asked.Emit(10);
        RunFor(1);
        // The cast drops fractions, so a density of 0.25 would give 2 from a burst of 10.
        EXPECT_EQ(burst.ParticleCount(), int(10 * density));
        EXPECT_NEAR(stream.ParticleCount(), 20 * density, 1);
        EXPECT_EQ(asked.ParticleCount(), 10);
    }
}

TEST_F(ParticleSystemTest, ALoopIsNotRestartedByPlayAndItsParticlesOutliveStop) {
    auto& loop =
        CreateObject("Loop").Add<ParticleSystem>(Emitter{.burst = 3, .loops = true, .lifetime = {9}});
    // 90 frames are 1.5 seconds and hold two bursts of 3, one at the start and one after a second.
    // A Play that restarted the loop would give another count.
    for (int frame = 0; frame < 90; ++frame, Step()) loop.Play();
    EXPECT_EQ(loop.ParticleCount(), 6);
    loop.Stop();
    RunFor(2);
    EXPECT_EQ(loop.ParticleCount(), 6);
}

TEST_F(ParticleSystemTest, OnlyLocalParticlesFollowTheirObject) {
    for (bool worldSpace : {true, false}) {
        auto& system = CreateObject("Effect").Add<ParticleSystem>(Emitter{.worldSpace = worldSpace});
        system.Emit(1);
        system.object.SetPosition({50, 0, 0});
        EXPECT_NEAR(system.WorldBounds().Center().x, worldSpace ? 0 : 50, 1e-3f);
    }
}

TEST_F(ParticleSystemTest, ATrailCoversTheLatestStretchOfItsPath) {
    auto& trail = CreateObject("Ball").Add<TrailRenderer>();
    trail.seconds = 0.5f;
    for (int frame = 0; frame < 100; ++frame, Step()) trail.object.Translate(kRight);
    // In 0.5 seconds the trail keeps the last 30 of 100 frames, from about x = 70 to 100, with its
    // middle at 85.
    EXPECT_NEAR(trail.WorldBounds().Center().x, 85, 1);
    RunFor(0.6f);
    EXPECT_TRUE(trail.WorldBounds().IsEmpty());
}

} // namespace
