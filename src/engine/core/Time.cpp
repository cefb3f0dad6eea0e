/*
 * Keeps all clocks in one record, which BeginFrame advances by the real time passed.
 * BeginFixedStep then moves the fixed clocks towards the unscaled one and returns true for each
 * step to run, until EndFixedStep closes it. In between, Delta gives the length of a step instead
 * of a frame. The calendar is advanced separately.
 */
#include "engine/core/Clock.h"

#include "engine/core/Math.h"
#include "engine/core/Static.h"

#include <ctime>

namespace engine {
namespace {

using namespace std::chrono;

/// After a stall the game goes on from where it was instead of leaping ahead.
constexpr float kLongestFrame = 0.1f;
constexpr float kSmoothing = 0.2f;
constexpr float kLargestScale = 100;

struct Clocks {
    double now = 0, unscaled = 0, fixed = 0, fixedUnscaled = 0;
    float delta = 0, unscaledDelta = 0, smoothUnscaledDelta = time::kFixedStep;
    float scale = 1;
    long frames = 0;
    bool inFixedStep = false;
    /// A virtual calendar lies in no time zone, so that a run is the same everywhere.
    std::optional<LocalTime> calendarStart;
    double calendarSeconds = 0;
};

Static<Clocks> clocks;

} // namespace

double time::Now() {
    return clocks->now;
}
float time::Delta() {
    return InFixedStep() ? FixedDelta() : clocks->delta;
}
float time::SmoothDelta() {
    return clocks->smoothUnscaledDelta * clocks->scale;
}
double time::Unscaled() {
    return clocks->unscaled;
}
float time::UnscaledDelta() {
    return clocks->unscaledDelta;
}
double time::Fixed() {
    return clocks->fixed;
}
double time::FixedUnscaled() {
    return clocks->fixedUnscaled;
}
float time::FixedDelta() {
    return kFixedStep * clocks->scale;
}
bool time::InFixedStep() {
    return clocks->inFixedStep;
}
float time::Scale() {
    return clocks->scale;
}
void time::SetScale(float scale) {
    // NaN also fails the comparison and gives 0.
    clocks->scale = scale > 0 ? std::min(scale, kLargestScale) : 0;
}
long time::FrameCount() {
    return clocks->frames;
}

UtcTime time::UtcNow() {
    if (!clocks->calendarStart) return floor<microseconds>(system_clock::now());
    return UtcTime{clocks->calendarStart->time_since_epoch()} +
           round<microseconds>(duration<double>(clocks->calendarSeconds));
}

LocalTime time::LocalNow() {
    return LocalTime{UtcNow().time_since_epoch()} + UtcOffset();
}

seconds time::UtcOffset() {
    // A virtual start is already local time, so LocalNow must add nothing to it.
    if (clocks->calendarStart) return 0s;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return seconds{local.tm_gmtoff};
}

void clock::StartCalendar(std::optional<LocalTime> start) {
    clocks->calendarStart = start;
}
void clock::AdvanceCalendar(double seconds) {
    clocks->calendarSeconds += seconds;
}

void clock::BeginFrame(float realSeconds) {
    Clocks& c = clocks;
    c.unscaledDelta = std::clamp(realSeconds, 0.f, kLongestFrame);
    // Moves a fifth of the way to the new delta: from 1/60, a frame of 0.1 gives about 0.033.
    c.smoothUnscaledDelta = Lerp(c.smoothUnscaledDelta, c.unscaledDelta, kSmoothing);
    c.delta = c.unscaledDelta * c.scale;
    c.unscaled += c.unscaledDelta;
    c.now += c.delta;
    ++c.frames;
}

bool clock::BeginFixedStep() {
    Clocks& c = clocks;
    // Steps are counted in unscaled time, so slow motion runs just as many. The one percent of
    // slack lets a step through when rounding leaves the clocks slightly short: a frame of 0.1
    // from level clocks gives six steps.
    while (c.unscaled - c.fixedUnscaled > time::kFixedStep * 0.99) {
        c.fixedUnscaled += time::kFixedStep;
        c.fixed += time::FixedDelta();
        // At scale 0 the loop uses up the steps unrun, so no backlog is waiting when the scale
        // rises again.
        if (c.scale > 0) return c.inFixedStep = true;
    }
    return false;
}

void clock::EndFixedStep() {
    clocks->inFixedStep = false;
}

} // namespace engine
