/*
 * Does the file and formatting work behind the JsonHelper templates.
 */
#include "framework/helpers/JsonHelper.h"

#include <fstream>

namespace quarn::JsonHelper::detail {

std::optional<Data> ReadFile(const std::filesystem::path& path) {
    // A missing file is no error: Load then gives nothing and LoadArray an empty list.
    if (!std::filesystem::exists(path)) return {};
    return Data::Parse(ReadText(path), path.string());
}

bool WriteFile(const std::filesystem::path& path, const Json& json, bool append) {
    std::ofstream file(path, append ? std::ios::app : std::ios::trunc);
    // Without the flush, a failure in writing buffered text would come after the test.
    if (file << Pretty(json) << std::flush) return true;
    log::Error("Could not write {}", path.string());
    return false;
}

std::string Pretty(const Json& json) {
    return Data::Parse(json.Text(), "JSON text").Dump(true);
}

} // namespace quarn::JsonHelper::detail
