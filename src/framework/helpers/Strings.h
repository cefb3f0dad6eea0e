#pragma once

#include "framework/Prelude.h"

#include <charconv>

namespace quarn {

namespace Strings {

/// The whole text when the separator is not in it.
std::string SubstringAfterLastIndexOf(std::string_view text, std::string_view separator);
std::string ReplaceAll(std::string text, std::string_view what, std::string_view with);
/// Keeps empty pieces.
std::vector<std::string> Split(std::string_view text, char separator);
std::string_view Trim(std::string_view text);
/// These two know the letters of every alphabet, and leave colour tags alone.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
/// The first characters, not bytes, of UTF-8 text.
std::string Left(std::string_view text, int characters);

/// Nothing unless the whole text is a decimal that fits.
template <class Integer = int>
std::optional<Integer> ParseInteger(std::string_view text) {
    Integer value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

} // namespace Strings

namespace AbbrevationUtility {

/// 1500 as "1.5k", and so on with "M" and "B", in the device's number format.
std::string AbbreviateNumber(double number, bool abbreviate);
/// Logs samples, as errors so that they stand out.
void ShowTest();

} // namespace AbbrevationUtility
} // namespace quarn
