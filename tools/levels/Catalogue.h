#pragma once

#include <map>
#include <string>

namespace quarn::levels {

/// The text of every file of "assets/levels", by its name; the same at every call. It needs the gameplay
/// scene, whose generator it drives.
std::map<std::string, std::string> MakeLevelFiles();

} // namespace quarn::levels
