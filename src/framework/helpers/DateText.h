#pragma once

#include "framework/Prelude.h"

namespace quarn {

/// "12/31/2026 23:59:59", whatever the device's language.
std::string DateText(LocalTime moment);
std::optional<LocalTime> ParseDateText(const std::string& text);

} // namespace quarn
