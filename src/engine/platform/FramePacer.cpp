#include "engine/platform/FramePacer.h"

#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>
#include <thread>
#include <utility>

namespace engine {
namespace {

constexpr float kJitterSeconds = 0.003f;
constexpr std::chrono::microseconds kPeriod{16'667};
constexpr std::chrono::microseconds kLeadOverDisplay{70};

} // namespace

float SnapFrameTime(float seconds) {
    const float wholeSteps = std::max(1.f, std::round(seconds / time::kFixedStep)) * time::kFixedStep;
    return std::abs(seconds - wholeSteps) < kJitterSeconds ? wholeSteps : seconds;
}

float FramePacer::Wait(bool displayKeepsPace) {
    const auto period = displayKeepsPace ? kPeriod - kLeadOverDisplay : kPeriod;
    // A frame that is a little late is made up for. A long stall is not, or the game would rush after it.
    due_ = std::max(due_ + period, Clock::now() - period / 2);
    std::this_thread::sleep_until(due_);

    const auto previous = std::exchange(last_, Clock::now());
    return SnapFrameTime(std::chrono::duration<float>(last_ - previous).count());
}

} // namespace engine
