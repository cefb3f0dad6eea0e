/*
 * Serves the game's texts from a comma-separated table with a key and one column per language. The
 * first lookup loads the table, keeping only the column of the device's language, and later
 * lookups read the map. LocalizedText puts such a text into the label beside it each time it is
 * enabled.
 */
#include "framework/localization/Localization.h"

#include "framework/helpers/Strings.h"
#include "framework/prefs/PreferencesKeys.h"

namespace quarn {
namespace {

/// Where the quote that closes the field at the start of `text` is, passing over doubled ones.
std::size_t ClosingQuote(std::string_view text) {
    // Starts after the opening quote. In "a""b",c it meets the pair at 2, goes on from 4 and
    // returns 5. A quote that is never closed gives npos, and the field is then read as unquoted.
    std::size_t quote = text.find('"', 1);
    while (quote != text.npos && text.substr(quote).starts_with("\"\"")) quote = text.find('"', quote + 2);
    return quote;
}

} // namespace

Language SystemLanguage() {
    // "pt_BR" and "pt-br" both become the parts pt and br; the first decides the language.
    const auto parts = Strings::Split(Strings::ReplaceAll(Strings::ToLower(device->language), "_", "-"), '-');
    const auto has = [&](std::string_view part) { return std::ranges::count(parts, part) > 0; };
    const auto code = std::ranges::find(kLanguageCodes, parts.front());
    const bool traditionalChinese =
        has("zh") && !has("hans") && (has("hant") || has("tw") || has("hk") || has("mo"));
    // Unknown codes and traditional Chinese get English: zh-TW does, while zh-Hans-HK is not taken
    // as traditional. The position in kLanguageCodes becomes the enum value, so both must keep the
    // same order.
    return code == std::end(kLanguageCodes) || traditionalChinese ? Language::English
                                                                  : Language(code - kLanguageCodes);
}

std::string LocalizationManager::GetString(const std::string& key) {
    return Strings::ReplaceAll(Strings::ReplaceAll(Lookup(key), "<<", "<color=#ffffffff>"), ">>", "</color>");
}

std::string LocalizationManager::GetString(const std::string& key, std::string_view XXX) {
    return Strings::ReplaceAll(Lookup(key), "XXX", XXX);
}

std::string LocalizationManager::GetString(const std::string& key, std::string_view XXX,
                                           std::string_view YYY) {
    // XXX is filled in first, so a YYY inside that filling is replaced too.
    return Strings::ReplaceAll(GetString(key, XXX), "YYY", YYY);
}

const std::string& LocalizationManager::Lookup(const std::string& key) {
    static const std::string notFound = "String not found!";
    // An empty map means not loaded yet, so while the table is missing each lookup tries again and
    // logs again.
    if (localization.empty()) Load();
    const auto found = localization.find(key);
    return found == localization.end() ? notFound : found->second;
}

std::vector<std::string> LocalizationManager::SplitFields(std::string_view line) {
    // Lines are split at '\n', so Windows line ends leave a '\r' that would stick to the last
    // text.
    if (line.ends_with('\r')) line.remove_suffix(1);
    std::vector<std::string> fields;
    while (true) {
        const std::size_t quote = line.starts_with('"') ? ClosingQuote(line) : line.npos;
        // Looking from the closing quote on keeps commas inside quotes from splitting: "a,b",c
        // gives a,b and c.
        const std::size_t comma = line.find(',', quote == line.npos ? 0 : quote);
        fields.emplace_back(quote == line.npos ? line.substr(0, comma) : line.substr(1, quote - 1));
        // After a comma at the very end, one more pass adds an empty last field.
        if (comma == line.npos) return fields;
        line.remove_prefix(comma + 1);
    }
}

void LocalizationManager::Load() {
    // Must come before the rows are read, as it decides which column is kept.
    currentLanguage = int(SystemLanguage());
    Keys::QUARN_CURRENT_LANGUAGE.Set(currentLanguage);

    const auto table = resources::Load<std::string>("Localization");
    if (!table) return log::Error("The resource Localization is missing");
    int number = 0;
    for (const std::string& line : Strings::Split(*table, '\n')) {
        // Blank lines count too, so the number in a warning matches the line of the table.
        ++number;
        const auto fields = SplitFields(line);
        if (fields.size() == 1 && fields[0].empty()) continue;
        // Column 0 is the key, hence the extra 1. For a repeated key, emplace keeps the first
        // text.
        if (fields.size() != 1 + kLanguageCount || fields[0].empty())
            log::Warning("Localization: line {} is skipped: it needs a key and {} texts", number,
                         kLanguageCount);
        else if (!localization.emplace(fields[0], fields[1 + currentLanguage]).second)
            log::Warning("Localization: line {} is skipped: the key {} is repeated", number, fields[0]);
    }
}

void LocalizedText::OnEnable() {
    if (const auto label = object.Get<Text>()) Fill(label->text, label->color);
    if (const auto label = object.Get<WorldText>()) Fill(label->text, label->color);
}

// Capitals come last so that they also cover the text put in for XXX. The colour is left alone
// unless randomColor is set.
void LocalizedText::Fill(std::string& text, Color& color) const {
    text = Localized(textID);
    if (randomColor) color = colorRange.Evaluate(random::Value());
    if (!XXX.empty()) text = Strings::ReplaceAll(text, "XXX", XXX);
    if (capitalized) text = Strings::ToUpper(text);
}

} // namespace quarn
