#pragma once

#include "framework/base/Singleton.h"

namespace quarn {

/// What is read of the web service's answer.
struct WebCountryData {
    std::string country, countryCode;
};

/// Asks a web service where the player is. All who ask while a request is under way share its answer.
class CountryCodeProvider final : public ToolSingletonMB<CountryCodeProvider> {
public:
    static constexpr const char* DEFAULT_CODE = "US";

    /// Calls back once, always with two letters.
    static void Get(Callback<const std::string&> callback);
    /// Looks the country up and stores it, unless one is stored already.
    static void StoreIfUnknown();

private:
    void OnCreate() override { Persist(); }
    void OnAnswer(const web::Response& response);

    Event<const std::string&> waiting_;
    bool isAsking_ = false;
};

} // namespace quarn
