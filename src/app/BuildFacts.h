#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

namespace quarn {

std::string_view Version();
/// Built without optimisation's promise that nothing asserts: such a build also has the debug keys.
bool IsDebugBuild();

/// The assets that were installed with this program, or else those of the tree that it was built in.
std::vector<std::filesystem::path> AssetFolders();

} // namespace quarn
