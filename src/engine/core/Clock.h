#pragma once

#include "engine/core/Time.h"

#include <optional>

/// How the runtime moves the clocks of `time`.
namespace engine::clock {

/// Starts a virtual calendar at this moment, or follows the system's.
void StartCalendar(std::optional<LocalTime> start);
void AdvanceCalendar(double seconds);

void BeginFrame(float realSeconds);
/// True while this frame still owes a physics step.
bool BeginFixedStep();
void EndFixedStep();

} // namespace engine::clock
