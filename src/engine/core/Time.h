#pragma once

#include <chrono>

namespace engine {

/// A moment in UTC, and one as the clock on the player's wall shows it.
using UtcTime = std::chrono::sys_time<std::chrono::microseconds>;
using LocalTime = std::chrono::local_time<std::chrono::microseconds>;

/// The game's only clocks, in seconds since launch. All of them stand still while it is suspended.
namespace time {

inline constexpr float kFixedStep = 1.f / 60;

/// Slowed or stopped by the time scale.
double Now();
float Delta();
/// `Delta` averaged over the last frames.
float SmoothDelta();

/// Not affected by the time scale.
double Unscaled();
float UnscaledDelta();

/// The same two clocks, moving in whole physics steps.
double Fixed();
double FixedUnscaled();
/// The scaled length of a step. Slow motion shortens the steps rather than skipping some, so it stays smooth.
float FixedDelta();
bool InFixedStep();

float Scale();
void SetScale(float scale);
long FrameCount();

/// The calendar, which keeps moving while the game is suspended.
UtcTime UtcNow();
LocalTime LocalNow();
std::chrono::seconds UtcOffset();

} // namespace time
} // namespace engine
