#pragma once

#include "framework/base/Singleton.h"

namespace quarn {

/// The columns of the "Localization" table, after the key.
enum class Language { English, German, Italian, Spanish, Portuguese, Japanese, Chinese, French, Russian };
inline constexpr int kLanguageCount = 9;
/// The code of each language, as a system names it, in the order of the columns.
inline constexpr std::string_view kLanguageCodes[kLanguageCount] = {"en", "de", "it", "es", "pt",
                                                                    "ja", "zh", "fr", "ru"};

/// English for a language that the game does not speak.
Language SystemLanguage();

/// Looks texts up by key in the player's language.
class LocalizationManager final : public BaseGameManager<LocalizationManager> {
public:
    /// Words between "<<" and ">>" come back highlighted.
    std::string GetString(const std::string& key);
    std::string GetString(const std::string& key, std::string_view XXX);
    std::string GetString(const std::string& key, std::string_view XXX, std::string_view YYY);
    int GetCurrentLanguage() const { return currentLanguage; }

    /// The fields of one line of the table, without their enclosing quotes.
    static std::vector<std::string> SplitFields(std::string_view line);

private:
    void Load();
    const std::string& Lookup(const std::string& key);

    std::unordered_map<std::string, std::string> localization;
    int currentLanguage = 0;
};

/// The text of a key, with "XXX" and "YYY" replaced by the arguments.
template <class... Args>
std::string Localized(const std::string& key, const Args&... args) {
    return LocalizationManager::GetInstance()->GetString(key, fmt::format("{}", args)...);
}

/// Fills the text on its object, on the canvas or in the world, each time it is enabled.
class LocalizedText final : public Component {
public:
    std::string textID;
    /// Takes the place of "XXX" unless empty.
    std::string XXX;
    bool capitalized = false;
    bool randomColor = false;
    ColorGradient colorRange;

    explicit LocalizedText(std::string key = {}) : textID(std::move(key)) {}

private:
    void OnEnable() override;
    void Fill(std::string& text, Color& color) const;
};

} // namespace quarn
