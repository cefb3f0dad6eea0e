/*
 * Cuts a command line into words, numbers and pixels from the left. `rest_` is a view of what is
 * still unread, so the text behind the line must outlive the `Words`. It starts at a word or is
 * empty, since the constructor and `Skip` both drop leading blanks, and `AtEnd` relies on that.
 */
#include "drive/Words.h"

#include <charconv>
#include <optional>
#include <utility>

namespace quarn::drive {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";
constexpr double kMostSeconds = 24 * 60 * 60, kFarthestPixel = 1e6;

std::optional<double> ToNumber(std::string_view word) {
    double number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // The whole word has to be used up, so "12px" is refused, and so is "inf", which parses but is
    // not finite.
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(number))
        return std::nullopt;
    return number;
}

} // namespace

// For a line of blanks the search gives `npos`, and adding 1 wraps it to 0, which leaves nothing
// to read.
Words::Words(std::string_view line) : rest_(line.substr(0, line.find_last_not_of(kBlanks) + 1)) {
    Skip(0);
}

// Looks at the raw text, so a number in quotes is not seen as one here, though `Number` accepts
// it.
bool Words::NextIsNumber() const {
    return ToNumber(Peek()).has_value();
}

std::string Words::Word() {
    if (AtEnd()) throw Failure("a word is missing");
    if (rest_.front() != '"') {
        const std::string word(Peek());
        Skip(word.size());
        return word;
    }
    std::string word;
    for (std::size_t i = 1; i < rest_.size(); ++i) {
        if (rest_[i] == '"') {
            Skip(i + 1);
            return word;
        }
        const bool isEscape = rest_[i] == '\\' && i + 1 < rest_.size();
        // Steps over the backslash, so an escaped quote is added as text and does not end the
        // word.
        i += isEscape;
        word += isEscape && rest_[i] == 'n' ? '\n' : rest_[i];
    }
    throw Failure("a closing quote is missing");
}

double Words::Number() {
    if (AtEnd()) throw Failure("a number is missing");
    const std::string word = Word();
    if (const auto number = ToNumber(word)) return *number;
    throw Failure("\"{}\" is not a number", word);
}

float Words::Seconds() {
    const double seconds = Number();
    if (seconds < 0 || seconds > kMostSeconds)
        throw Failure("{} is not from 0 to {} seconds", seconds, kMostSeconds);
    return float(seconds);
}

engine::Vec2 Words::Pixel() {
    const double x = Number(), y = Number();
    if (std::max(std::abs(x), std::abs(y)) > kFarthestPixel)
        throw Failure("{} {} is nowhere near the screen", x, y);
    return {x, y};
}

bool Words::Take(std::string_view word) {
    if (Peek() != word) return false;
    Skip(word.size());
    return true;
}

std::string Words::Rest() {
    if (AtEnd()) throw Failure("a value is missing");
    return std::string(std::exchange(rest_, {}));
}

void Words::End() const {
    if (!AtEnd()) throw Failure("too many words: {}", rest_);
}

std::string_view Words::Peek() const {
    return rest_.substr(0, rest_.find_first_of(kBlanks));
}

// When only blanks follow, the search gives `npos`, and the minimum turns that into the whole
// length.
void Words::Skip(std::size_t count) {
    rest_.remove_prefix(std::min(rest_.find_first_not_of(kBlanks, count), rest_.size()));
}

} // namespace quarn::drive
