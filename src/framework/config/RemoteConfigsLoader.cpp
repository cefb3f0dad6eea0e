/*
 * Defines the storage behind the remote records and fills it. OnCreate waits for Tarnmoss to
 * announce that it is ready, and FetchAll then passes the name and field pointers of every record
 * in Records() to FetchRecord. A record that is stored here but left out of that list keeps its
 * defaults.
 */
#include "framework/config/RemoteConfigsLoader.h"

#include <ranges>

namespace quarn {
namespace {

// The record's name is the short name of its type, so renaming a struct changes what the service
// is asked for. A type without Fields() does not compile here.
template <class... Records>
std::vector<RemoteRecord> Describe(Static<Records>&... records) {
    return {{std::string(ShortName(typeid(Records))), records->Fields()}...};
}

} // namespace

Static<GeneralConfig> Remote::GeneralConfig;
Static<WyxRemoteConfig> Remote::WyxRemoteConfig;
Static<WyxRaceModeRemoteConfig> Remote::WyxRaceModeRemoteConfig;
Static<WyxExoticLevelsRemoteConfig> Remote::WyxExoticLevelsRemoteConfig;
Static<WyxLetterCollectionConfig> Remote::WyxLetterCollectionConfig;
Static<WyxHighAngleCameraConfig> Remote::WyxHighAngleCameraConfig;
Static<WyxSagaMapZoningConfig> Remote::WyxSagaMapZoningConfig;
Static<WyxMissionConfig> Remote::WyxMissionConfig;
Static<NativeAdsConfig> Remote::NativeAdsConfig;
Static<MRECInactivityAdsConfig> Remote::MRECInactivityAdsConfig;
Static<WyxAutoQualitySettingsConfig> Remote::WyxAutoQualitySettingsConfig;
Static<WyxAppRatingConfig> Remote::WyxAppRatingConfig;
Static<WyxLifeSystemConfig> Remote::WyxLifeSystemConfig;
Static<WyxChestRoadImprovementsConfig> Remote::WyxChestRoadImprovementsConfig;
Static<WyxThematicsLevelsConfig> Remote::WyxThematicsLevelsConfig;
Static<WyxCasualUIConfig> Remote::WyxCasualUIConfig;
Static<WyxHandMadeLevels20to30> Remote::WyxHandMadeLevels20to30;
Static<WyxHandMadeLevels31to40> Remote::WyxHandMadeLevels31to40;
Static<WyxLeagueConfig> Remote::WyxLeagueConfig;

// Pairs by position: "From, To" gives From the first pointer and To the second. Names are split at
// a comma and one space exactly, and a name without a value makes at() throw.
std::vector<sdk::RecordField> NameFields(std::string_view names,
                                         std::vector<decltype(sdk::RecordField::value)> values) {
    std::vector<sdk::RecordField> fields;
    for (const auto name : std::views::split(names, std::string_view(", ")))
        fields.push_back({std::string(name.begin(), name.end()), values.at(fields.size())});
    return fields;
}

void RemoteConfigsLoader::OnCreate() {
    // A loader that fails the claim does not subscribe, so one loader does the fetching.
    if (ClaimAcrossScenes(s_instance, *this))
        Tarnmoss().initFinished.Add(this, &RemoteConfigsLoader::FetchAll);
}

std::vector<RemoteRecord> RemoteConfigsLoader::Records() {
    return Describe(GeneralConfig, WyxRemoteConfig, WyxRaceModeRemoteConfig, WyxExoticLevelsRemoteConfig,
                    WyxLetterCollectionConfig, WyxSagaMapZoningConfig, WyxMissionConfig, NativeAdsConfig,
                    MRECInactivityAdsConfig, WyxAutoQualitySettingsConfig, WyxAppRatingConfig,
                    WyxLifeSystemConfig, WyxChestRoadImprovementsConfig, WyxThematicsLevelsConfig,
                    WyxCasualUIConfig, WyxHandMadeLevels20to30, WyxHandMadeLevels31to40, WyxLeagueConfig);
}

void RemoteConfigsLoader::FetchAll() {
    for (const auto& [name, fields] : Records()) Tarnmoss().FetchRecord(name, fields);
    // Set once the requests have been handed over, whatever they bring back.
    initialized_ = true;
    Tarnmoss().initFinished.Remove(this);
}

} // namespace quarn
