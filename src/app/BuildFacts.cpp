/*
 * Gives compile-time facts of the build and picks the asset folders by where the running
 * executable lies.
 */
#include "app/BuildFacts.h"

namespace quarn {

namespace fs = std::filesystem;

std::string_view Version() {
    return VERSION;
}

bool IsDebugBuild() {
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

std::vector<fs::path> AssetFolders() {
    std::error_code error;
    const fs::path installed = fs::read_symlink("/proc/self/exe", error).parent_path() / INSTALLED_ASSETS;
    // A failed link read is caught here, before its relative path is tried.
    if (!error && fs::is_directory(installed, error)) return {installed.lexically_normal()};
    return {SOURCE_ASSETS, GENERATED_ASSETS};
}

} // namespace quarn
