#pragma once

#include <fmt/core.h>

#include <filesystem>
#include <string>
#include <vector>

namespace engine::log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string text);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Also writes every line to this file, keeping the previous one beside it. An empty path stops that.
void SetFile(const std::filesystem::path& file);
/// Lines of this level and above also go to standard error; warnings by default.
void SetConsoleLevel(Level level);

/// The latest lines of one level, oldest first. They outlive a relaunch, until `Forget`.
std::vector<std::string> Recent(Level level);
/// How many errors were logged since the last `Forget`.
int ErrorCount();
void Forget();

} // namespace engine::log
