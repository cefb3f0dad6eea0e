/*
 * Implements two drawing commands: one saves the current picture to a file, the other times a run
 * of drawn frames. Both get the display from the driver, which opens it on first use. Profiling
 * passes its draw function into the driver's step, so that drawing is timed inside the same frame
 * as the game's update and the two can be told apart.
 */
#include "app/Display.h"
#include "drive/Commands.h"

namespace quarn::drive {
namespace {

float MillisecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Nearest-rank percentiles over a sorted copy: with 10 samples p50 takes rank 5, index 4, and p99
// takes rank ceil(9.9) = 10, index 9. There must be at least one sample.
Json Spread(std::vector<float> samples) {
    std::ranges::sort(samples);
    const auto at = [&](double fraction) {
        return samples[std::size_t(std::ceil(fraction * double(samples.size()))) - 1];
    };
    return Json::Object({{"p50", at(0.5)}, {"p99", at(0.99)}, {"max", samples.back()}});
}

} // namespace

Reply Shot(Driver& driver, Words& words) {
    const std::string file = words.Word();
    words.End();
    if (!driver.GetDisplay().Capture().SavePng(file)) throw Failure("cannot write {}", file);
    return {};
}

Reply Profile(Driver& driver, Words& words) {
    // At least one frame, or `Spread` would have nothing to index.
    const int frames = std::max(1, FramesIn(words.Seconds()));
    words.End();

    Display& display = driver.GetDisplay();
    const auto draw = [&] {
        display.Draw();
        display.renderer.Finish();
    };
    draw(); // a game that had been drawing all along would have its shaders and pictures loaded by now

    std::vector<float> updateTimes, frameTimes;
    int drawCalls = 0, triangles = 0;
    for (int frame = 0; frame < frames; ++frame) {
        float drawTime = 0;
        // The steering is the player's part, not the game's.
        driver.Step([&] { drawTime = MillisecondsOf(draw); });
        frameTimes.push_back(driver.LastFrameMilliseconds());
        // Drawing happens within the measured frame, so a 12 ms frame with 9 ms of drawing leaves
        // 3 ms of update.
        updateTimes.push_back(frameTimes.back() - drawTime);
        drawCalls = std::max(drawCalls, display.renderer.LastFrame().drawCalls);
        triangles = std::max(triangles, display.renderer.LastFrame().triangles);
    }
    return {{"update_ms", Spread(updateTimes)},
            {"frame_ms", Spread(frameTimes)},
            {"draw_calls", drawCalls},
            {"triangles", triangles}};
}

} // namespace quarn::drive
