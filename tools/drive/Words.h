#pragma once

#include "engine/core/Math.h"

#include <fmt/core.h>

#include <stdexcept>
#include <string>

namespace quarn::drive {

/// Why a command failed.
struct Failure : std::runtime_error {
    template <class... Args>
    explicit Failure(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::vformat(format, fmt::make_format_args(args...))) {}
};

/// A command line, read from the left. Words with blanks go in double quotes, where `\"` is a quote and `\n`
/// a line break. Asking for what is not there raises `Failure`.
class Words {
public:
    explicit Words(std::string_view line);

    bool AtEnd() const { return rest_.empty(); }
    bool NextIsNumber() const;

    std::string Word();
    double Number();
    /// A number from 0 to a day's worth.
    float Seconds();
    engine::Vec2 Pixel();
    /// Takes the next word only if it is this one.
    bool Take(std::string_view word);
    /// All that is left, as it was written.
    std::string Rest();
    /// Fails if anything is left.
    void End() const;

private:
    std::string_view Peek() const;
    void Skip(std::size_t count);

    std::string_view rest_;
};

} // namespace quarn::drive
