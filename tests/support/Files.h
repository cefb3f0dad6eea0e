/*
 * Reads and writes whole files in binary mode, so that line ends and byte counts stay as they are.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>

/// Empty when there is no such file.
inline std::string ReadFile(const std::filesystem::path& file) {
    std::ostringstream text;
    text << std::ifstream(file, std::ios::binary).rdbuf();
    return text.str();
}

inline void WriteFile(const std::filesystem::path& file, std::string_view text) {
    std::ofstream(file, std::ios::binary) << text;
}
