/*
 * Reads the command line into options and wraps a program's run with its error reporting. Each
 * option's text goes through a small parser that returns a checked value or raises a usage error
 * with the offending text in it. Help and version come back as an answer to print, and the run
 * function is then not called.
 */
#include "app/Options.h"

#include "app/BuildFacts.h"
#include "framework/localization/Localization.h"
#include "sdk/local/Config.h"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include <charconv>
#include <fmt/ranges.h>

namespace quarn {
namespace {

constexpr int kSmallestSide = 64, kLargestSide = 8192;

engine::Int2 ParseSize(const std::string& text) {
    engine::Int2 size;
    char extra = 0;
    // The trailing %c catches leftovers: "540x960" fills two fields and passes, "540x960p" fills
    // three and fails. Five digits at most keep each number well within an int, and "100000x64"
    // stops after one field because a digit stands where the x should be.
    const bool isWellFormed = std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &extra) == 2;
    if (!isWellFormed || std::min(size.x, size.y) < kSmallestSide || std::max(size.x, size.y) > kLargestSide)
        throw UsageError(fmt::format("--size wants WxH, each from {} to {}, not \"{}\"", kSmallestSide,
                                     kLargestSide, text));
    return size;
}

std::uint64_t ParseSeed(const std::string& text) {
    std::uint64_t seed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    // Text that is used up leaves `end` on the string's terminating zero, so "12" passes and "12a"
    // fails. Empty text, a minus sign and a number beyond 64 bits are reported through `error`.
    if (error != std::errc() || *end)
        throw UsageError(fmt::format("--seed wants a whole number from 0, not \"{}\"", text));
    return seed;
}

/// A code of a language that the game speaks, alone or with its region ("pt", "pt-BR", "zh_TW").
std::string ParseLanguage(const std::string& text) {
    // Just the part before the first separator is checked, so "pt-BR" is looked up as "pt", but
    // the caller gets the whole text back. Without a separator the code is the whole text.
    const std::string code = text.substr(0, text.find_first_of("-_"));
    if (std::ranges::count(kLanguageCodes, code) == 0)
        throw UsageError(
            fmt::format("--lang wants one of {}, not \"{}\"", fmt::join(kLanguageCodes, ", "), text));
    return text;
}

std::filesystem::path ParsePath(const std::string& option, const std::string& text, const char* wanted) {
    if (text.empty()) throw UsageError(fmt::format("{} wants {}, not an empty name", option, wanted));
    return text;
}

engine::LocalTime ParseMoment(const std::string& text) {
    using namespace std::chrono;
    unsigned y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    char extra = 0;
    const int count =
        std::sscanf(text.c_str(), "%4u-%2u-%2uT%2u:%2u:%2u%c", &y, &mo, &d, &h, &mi, &s, &extra);
    const year_month_day date{year(int(y)), month(mo), day(d)};
    // The count must be exactly six, since a seventh field means trailing text. The calendar check
    // refuses dates that merely look right, such as 2027-02-30, and also the zeros left by a
    // failed scan.
    if (count != 6 || !date.ok() || h > 23 || mi > 59 || s > 59)
        throw UsageError(fmt::format("--now wants a moment such as 2027-01-05T10:00:00, not \"{}\"", text));
    return local_days(date) + hours(h) + minutes(mi) + seconds(s);
}

void Describe(CLI::App& parser, Options& options, Options::Audience audience) {
    using Text = const std::string&;
    const auto add = [&](Text name, Text value, Text help, const std::function<void(Text)>& read) {
        // When an option is repeated, the last one wins instead of being an error.
        parser.add_option_function<std::string>(name, read, help)->type_name(value)->take_last();
    };
    add("--data-dir", "DIR", "Where progress is kept",
        [&](Text text) { options.dataFolder = ParsePath("--data-dir", text, "a folder"); });
    add("--config", "FILE", "Features and tuning, as JSON",
        [&](Text text) { options.configFile = ParsePath("--config", text, "a file"); });
    add("--size", "WxH", "The screen in pixels, such as 540x960",
        [&](Text text) { options.size = ParseSize(text); });
    add("--lang", "CODE", "The language, such as en or fr",
        [&](Text text) { options.language = ParseLanguage(text); });
    parser.add_flag("--fullscreen", options.fullscreen, "Fill the display (F11 switches)");
    // For a player these two are not declared at all, so the parser refuses them as unknown.
    if (audience == Options::Audience::Driver) {
        add("--seed", "N", "The same seed and commands give the same run",
            [&](Text text) { options.seed = ParseSeed(text); });
        add("--now", "MOMENT", "The date at the start, such as 2027-01-05T10:00:00",
            [&](Text text) { options.now = ParseMoment(text); });
    }
    parser.set_version_flag("--version", fmt::format("Quarn {}", Version()), "Print the version and exit");
}

} // namespace

Options Options::Parse(std::vector<std::string> arguments, Audience audience, const std::string& program) {
    CLI::App parser(
        audience == Audience::Player
            ? "Turn the tower and drop the ball through the gaps."
            : "Plays without a display: a command a line in, a JSON line out. The command `help` lists them.",
        program);
    // The parser's callbacks write into this object by reference, so it has to stay in place until
    // parsing is over.
    Options options;
    Describe(parser, options, audience);
    try {
        // For example, --size 540x960 is handed over as 540x960, --size.
        std::ranges::reverse(arguments); // the parser takes them from the back
        // Help and version requests arrive as exceptions that derive from ParseError, so their
        // handlers must stand before the general one. A UsageError from a callback is not a
        // ParseError and passes through unchanged.
        parser.parse(arguments);
    } catch (const CLI::CallForHelp&) {
        options.answer = parser.help();
    } catch (const CLI::CallForVersion& version) {
        options.answer = fmt::format("{}\n", version.what());
    } catch (const CLI::ParseError& error) {
        throw UsageError(fmt::format("{} (try --help)", error.what()));
    }
    return options;
}

int RunProgram(int argc, char** argv, Options::Audience audience,
               const std::function<int(const Options&)>& run) {
    // Needs argv[0] to be present; its last part names the program in the help and in errors.
    const std::string program = std::filesystem::path(argv[0]).filename();
    const auto complain = [&](const std::exception& error, int exitCode) {
        fmt::print(stderr, "{}: {}\n", program, error.what());
        return exitCode;
    };
    try {
        const Options options = Options::Parse({argv + 1, argv + argc}, audience, program);
        if (options.answer.empty()) return run(options);
        fmt::print("{}", options.answer);
        return 0;
    } catch (const UsageError& error) {
        return complain(error, 2);
    } catch (const sdk::ConfigError& error) {
        // Both kinds of bad input must be caught ahead of std::exception, which would otherwise
        // turn their exit code into 1.
        return complain(error, 2);
    } catch (const std::exception& error) {
        return complain(error, 1);
    }
}

} // namespace quarn
