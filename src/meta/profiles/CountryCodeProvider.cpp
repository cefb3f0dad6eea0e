/*
 * Finds the player's two-letter country code through a web service and falls back to a default
 * when that fails. Callers queue in waiting_, the first of them starts the request, and OnAnswer
 * serves the whole queue.
 */
#include "meta/profiles/CountryCodeProvider.h"

#include "framework/prefs/PreferencesKeys.h"

namespace quarn {
namespace {

constexpr float kTimeLimitSeconds = 5;
constexpr std::size_t kLongestAnswer = 16 * 1024;

WebCountryData Read(const std::string& answer) {
    try {
        const Data data = Data::Parse(answer, "the country service's answer");
        // The name is optional: an answer without it can still supply its code.
        const bool isNamed = data.Has("country") && data["country"].IsString();
        return {isNamed ? data["country"].As<std::string>() : "", data["countryCode"].As<std::string>()};
    } catch (const AssetError&) {
        return {};
    }
}

bool IsCountryCode(const std::string& text) {
    const auto isLetter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    return text.size() == 2 && std::ranges::all_of(text, isLetter);
}

} // namespace

void CountryCodeProvider::Get(Callback<const std::string&> callback) {
    const std::string url = Tarnmoss().CountryUrl();
    if (url.empty()) return callback(DEFAULT_CODE);
    CountryCodeProvider& provider = *Instance();
    provider.waiting_.Add(std::move(callback));
    if (std::exchange(provider.isAsking_, true)) return;
    web::Get({url, kTimeLimitSeconds, kLongestAnswer}, {provider, &CountryCodeProvider::OnAnswer});
}

void CountryCodeProvider::StoreIfUnknown() {
    // The default is stored too when the lookup fails, and from then on this returns here.
    if (Keys::QUARN_LEADERBOARD_COUNTRY.Exists()) return;
    Get({PersistentOwner(), [](const std::string& code) {
             prefs::SetString(Keys::QUARN_LEADERBOARD_COUNTRY, code);
             prefs::Save();
         }});
}

void CountryCodeProvider::OnAnswer(const web::Response& response) {
    if (!response.Ok()) log::Error("Request error [{0}, {1}]", Tarnmoss().CountryUrl(), response.error);
    const std::string code = response.Ok() ? Read(response.body).countryCode : "";
    // The flag and the queue are reset before anyone is called, so a callback that calls Get again
    // starts a new request instead of joining a finished one.
    isAsking_ = false;
    std::exchange(waiting_, {}).Raise(IsCountryCode(code) ? code : DEFAULT_CODE);
}

} // namespace quarn
