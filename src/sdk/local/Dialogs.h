#pragma once

#include "engine/scene/Object.h"

namespace sdk {

/// A panel that stays until its button, named "Close" and then `name`, is tapped. There is one of each name.
void ShowDialog(const std::string& name, const std::string& title, const std::string& message);

/// A strip that slides in at the top and leaves by itself. Taps pass through it.
engine::Object& ShowNotice(std::string_view icon, const std::string& title, const std::string& message);
/// Sends a notice away before its time.
void HideNotice(engine::Object& notice);

} // namespace sdk
