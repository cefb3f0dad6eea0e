/*
 * Sends each line to standard error if its level is high enough, to the log file if one is open,
 * and to a bounded list in memory for its level. The file is rotated through the same function
 * that first opens it.
 */
#include "engine/core/Log.h"

#include "engine/core/Time.h"

#include <deque>
#include <fstream>

namespace engine::log {
namespace {

constexpr std::size_t kLinesKept = 500;
constexpr std::streamoff kLargestFile = 5 << 20;
// Indexed by Level, so the order must match the enum; its size also sets how many lists are kept.
constexpr const char* kLevelNames[] = {"info", "warning", "error"};

std::deque<std::string> recent[std::size(kLevelNames)];
int errorCount = 0;
Level consoleLevel = Level::Warning;
std::filesystem::path filePath;
std::ofstream file;

} // namespace

void Write(Level level, std::string text) {
    const char* levelName = kLevelNames[int(level)];
    if (level >= consoleLevel) fmt::print(stderr, "{}: {}\n", levelName, text);
    if (file.is_open()) {
        file.clear(); // a disk that was full may have room again
        // std::endl flushes each line, so the file is current even if the game then crashes.
        file << fmt::format("{:9.2f} {}: {}", time::Unscaled(), levelName, text) << std::endl;
        // Past 5 MiB the full file is renamed aside and an empty one takes over under the same
        // path.
        if (file.tellp() > kLargestFile) SetFile(filePath);
    }

    // Counts on beyond the 500 lines that are kept.
    errorCount += level == Level::Error;
    auto& lines = recent[int(level)];
    if (lines.size() == kLinesKept) lines.pop_front();
    lines.push_back(std::move(text));
}

void SetFile(const std::filesystem::path& path) {
    file.close();
    filePath = path;
    if (path.empty()) return;
    std::error_code noEarlierLog;
    // With an error code, a missing earlier log does not throw.
    std::filesystem::rename(path, path.string() + ".1", noEarlierLog);
    file.open(path);
}

void SetConsoleLevel(Level level) {
    consoleLevel = level;
}

std::vector<std::string> Recent(Level level) {
    const auto& lines = recent[int(level)];
    return {lines.begin(), lines.end()};
}

int ErrorCount() {
    return errorCount;
}

void Forget() {
    for (auto& lines : recent) lines.clear();
    errorCount = 0;
}

} // namespace engine::log
