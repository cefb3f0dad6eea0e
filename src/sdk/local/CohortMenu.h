#pragma once

#include "engine/scene/Object.h"

namespace sdk {

/// The cohort that a developer chose for this player in the cohort menu, which holds across launches until
/// reset; absent leaves the cohort to the configuration.
std::optional<std::string> ChosenCohort();

/// Shows what cohort the player is in, and lets a developer type another or go back to `configured`.
void ShowCohortMenu(std::string configured);

} // namespace sdk
