#pragma once

#include "engine/core/Math.h"
#include "engine/core/Time.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quarn {

/// What the command line asks for. What it leaves out is empty, and up to the program.
struct Options {
    /// The driver also takes `--seed` and `--now`.
    enum class Audience { Player, Driver };

    std::filesystem::path dataFolder, configFile;
    std::optional<engine::Int2> size;
    std::string language;
    bool fullscreen = false;
    std::optional<std::uint64_t> seed;
    std::optional<engine::LocalTime> now;
    /// The answer to `--help` or `--version`, to be printed in place of running.
    std::string answer;

    /// Raises `UsageError`. The arguments are those after the program's name.
    static Options Parse(std::vector<std::string> arguments, Audience audience,
                         const std::string& program = "quarn");
};

struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The frame of a `main`. A bad option or configuration gives one line and exit code 2, and anything else
/// that stops the program gives one line and 1.
int RunProgram(int argc, char** argv, Options::Audience audience,
               const std::function<int(const Options&)>& run);

} // namespace quarn
