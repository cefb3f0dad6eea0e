/*
 * Works on UTF-8 text byte by byte and writes numbers in the style of the device's language.
 * Number formatting builds on ReplaceAll and on the choice between decimal comma and point, while
 * changing case uses a locale of its own, apart from the device's language.
 */
#include "framework/helpers/Strings.h"

#include "framework/localization/Localization.h"

#include <clocale>
#include <cwctype>

namespace quarn {
namespace {

// In UTF-8 the later bytes of a character have the form 10xxxxxx; any other byte begins one.
bool StartsCharacter(char byte) {
    return (byte & 0xC0) != 0x80;
}

/// Every cased letter of the game's languages is one or two bytes long in UTF-8.
std::string ChangeCase(std::string_view text, std::wint_t (*change)(std::wint_t, locale_t)) {
    // Created once and kept. If that fails it is null, the loop never runs and the text comes back
    // unchanged.
    static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    std::string changed(text);
    for (std::size_t i = 0; i < text.size() && unicode; ++i) {
        const auto lead = std::uint8_t(text[i]);
        if (text.substr(i).starts_with("<color") || text.substr(i).starts_with("</color")) {
            // Jumps to the end of the tag. When no '>' follows, min turns npos into the text's
            // size, which ends the loop.
            i = std::min(text.find('>', i), text.size());
        } else if (lead < 0x80) {
            changed[i] = char(change(lead, unicode));
        } else if (lead >> 5 == 0b110 && i + 1 < text.size()) {
            // Joins five bits of the first byte with six of the second: é is C3 A9, so E9, whose
            // capital C9 is written back as C3 89.
            const std::wint_t letter = change((lead & 0x1F) << 6 | (text[i + 1] & 0x3F), unicode);
            // A result that needs another number of bytes is dropped, since i must point at the
            // same place in both strings.
            if (letter >= 0x80 && letter < 0x800)
                changed.replace(i, 2, {char(0xC0 | letter >> 6), char(0x80 | (letter & 0x3F))});
        }
    }
    return changed;
}

bool UsesDecimalComma() {
    const Language language = SystemLanguage();
    return language != Language::English && language != Language::Japanese && language != Language::Chinese;
}

std::string WithDeviceDecimals(std::string number) {
    return UsesDecimalComma() ? Strings::ReplaceAll(number, ".", ",") : number;
}

std::string Grouped(double number) {
    std::string digits = fmt::format("{:.0f}", std::abs(std::round(number)));
    // Works from the right: 1234567 gets a separator at 4, then at 1, giving 1,234,567. The signed
    // size lets short numbers go below zero and skip the loop.
    for (auto at = std::ssize(digits) - 3; at > 0; at -= 3) digits.insert(at, UsesDecimalComma() ? "." : ",");
    // Tests the rounded number, so -0.4 gives "0" and not "-0".
    return std::round(number) < 0 ? "-" + digits : digits;
}

} // namespace

std::string Strings::SubstringAfterLastIndexOf(std::string_view text, std::string_view separator) {
    const auto last = text.rfind(separator);
    return std::string(last == text.npos ? text : text.substr(last + separator.size()));
}

std::string Strings::ReplaceAll(std::string text, std::string_view what, std::string_view with) {
    // An empty search text is found everywhere, so the loop below would never end.
    if (what.empty()) return text;
    // Searching resumes after the inserted text, so a replacement that contains the searched text
    // is not replaced again.
    for (auto at = text.find(what); at != text.npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

std::vector<std::string> Strings::Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (auto end = text.find(separator); end != text.npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // What follows the last separator is a piece too, so even an empty text gives one empty piece.
    pieces.emplace_back(text);
    return pieces;
}

std::string_view Strings::Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    // For blank text the search gives npos, and adding 1 wraps it to 0, so the result is empty.
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::string Strings::ToUpper(std::string_view text) {
    return ChangeCase(text, towupper_l);
}
std::string Strings::ToLower(std::string_view text) {
    return ChangeCase(text, towlower_l);
}

std::string Strings::Left(std::string_view text, int characters) {
    // Stops at the first byte of the character after the last one wanted, so none is cut in half:
    // two characters of "née" are three bytes. A negative count acts as 0.
    const auto end = std::ranges::find_if(text, [&, left = std::max(characters, 0)](char byte) mutable {
        return StartsCharacter(byte) && left-- == 0;
    });
    return {text.begin(), end};
}

std::string AbbrevationUtility::AbbreviateNumber(double number, bool abbreviate) {
    if (!abbreviate)
        return number == std::floor(number) ? fmt::format("{:.0f}", number)
                                            : WithDeviceDecimals(fmt::format("{}", float(number)));
    // The largest unit is tried first, and two decimals are kept: 1234567 gives 1.23M. Negative
    // numbers reach no unit and are written out in full, grouped.
    for (const auto& [unit, suffix] : {std::pair{1e9, 'B'}, {1e6, 'M'}, {1e3, 'k'}})
        if (number >= unit)
            return WithDeviceDecimals(fmt::format("{}{}", std::round(number * 100 / unit) / 100, suffix));
    return Grouped(number);
}

void AbbrevationUtility::ShowTest() {
    for (const double sample :
         {0.0, 1.0, 12.0, 123.0, 999.0, 1e3, 1234.0, 12345.0, 123456.0, 1e6, 1234567.0, 1e9, 1234567890.0})
        log::Error("{} => {}", sample, AbbreviateNumber(sample, true));
}

} // namespace quarn
