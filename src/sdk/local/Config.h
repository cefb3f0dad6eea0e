#pragma once

#include "engine/core/Assets.h"
#include "sdk/Services.h"

namespace sdk {

/// The configuration file is missing, or is not a JSON object.
struct ConfigError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// What the configuration file says, standing in for the publisher's servers. Whatever in it is unknown or
/// of the wrong type gets a warning and keeps its default.
struct Config {
    enum class Rewarded { Card, None };

    std::map<std::string, Data, std::less<>> records;
    Rewarded rewarded = Rewarded::Card;
    bool interstitials = false;
    std::string cohort;
    bool privacyApplies = false;
    /// Absent leaves it to the program.
    std::optional<std::string> countryUrl;

    static Config Load(const std::filesystem::path& file);
    /// `source` names the text in messages.
    static Config Parse(std::string_view text, const std::string& source);

    void FillRecord(std::string_view name, std::span<const RecordField> fields) const;
};

} // namespace sdk
