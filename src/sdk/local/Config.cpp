/*
 * Turns the JSON configuration into a `Config`, and later copies a stored record into fields that
 * the caller owns. A text that cannot be parsed or is not an object ends in a `ConfigError`; below
 * that level a bad member is only logged by `ReadMembers`. Records stay as raw `Data` until
 * `FillRecord`, because only the caller's field list tells their types.
 */
#include "sdk/local/Config.h"

namespace sdk {
namespace {

using MemberReader = std::function<void(const std::string& name, const Data& value)>;

/// A member that cannot be read costs a warning and spoils none of the others.
void ReadMembers(const Data& object, const MemberReader& read) {
    for (const auto& [name, value] : object.Members()) {
        // The `try` is inside the loop, so that the members after a bad one are still read.
        try {
            read(name, value);
        } catch (const AssetError& error) {
            log::Warning("{}; ignored", error.what());
        }
    }
}

// The conversion comes before the assignment, so a value that fails to convert leaves the field as
// it was.
template <class T>
void Read(const Data& value, T* field) {
    *field = value.As<T>();
}

void Read(const Data& value, std::vector<int>* field) {
    *field = value.AsList<int>();
}

void ReadAds(const Data& ads, Config& config) {
    ReadMembers(ads, [&](const std::string& name, const Data& value) {
        // `OneOf` yields the position in the list, whose order therefore has to match the enum:
        // "none" is 1, which is `Rewarded::None`.
        if (name == "rewarded")
            config.rewarded = Config::Rewarded(value.OneOf({"card", "none"}));
        else if (name == "interstitials")
            Read(value, &config.interstitials);
        else
            value.Fail("unknown setting");
    });
}

void ReadRecords(const Data& records, Config& config) {
    ReadMembers(records, [&](const std::string& name, const Data& record) {
        // Checked while loading, since `FillRecord` goes through the record's members without
        // asking again.
        if (!record.IsObject()) record.Fail("expected an object");
        config.records.insert_or_assign(name, record);
    });
}

Data ParseObject(std::string_view text, const std::string& source) {
    try {
        Data document = Data::Parse(text, source);
        if (!document.IsObject()) throw ConfigError(source + ": the configuration must be a JSON object");
        return document;
    } catch (const AssetError& error) {
        throw ConfigError(error.what());
    }
}

} // namespace

Config Config::Load(const std::filesystem::path& file) {
    try {
        return Parse(ReadText(file), file.string());
    } catch (const AssetError& error) {
        // Only a failure to read the file gets this prefix; a `ConfigError` from `Parse` is no
        // `AssetError` and passes through unchanged.
        throw ConfigError(fmt::format("the configuration file: {}", error.what()));
    }
}

Config Config::Parse(std::string_view text, const std::string& source) {
    Config config;
    ReadMembers(ParseObject(text, source), [&](const std::string& name, const Data& value) {
        if (name == "records")
            ReadRecords(value, config);
        else if (name == "ads")
            ReadAds(value, config);
        else if (name == "cohort")
            Read(value, &config.cohort);
        else if (name == "privacyApplies")
            Read(value, &config.privacyApplies);
        else if (name == "countryUrl")
            config.countryUrl = value.As<std::string>();
        else
            value.Fail("unknown setting");
    });
    return config;
}

void Config::FillRecord(std::string_view name, std::span<const RecordField> fields) const {
    const auto record = records.find(name);
    if (record == records.end()) return;
    ReadMembers(record->second, [&](const std::string& fieldName, const Data& value) {
        const auto field = std::ranges::find(fields, fieldName, &RecordField::name);
        if (field == fields.end()) value.Fail("unknown field");
        // The pointer's type selects the overload: a `std::vector<int>*` is read as a list, the
        // others as single values.
        std::visit([&](auto* target) { Read(value, target); }, field->value);
    });
}

} // namespace sdk
