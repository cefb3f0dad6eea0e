/*
 * Declares the one place where features find their remote settings. The records are static, so
 * they are read through the Remote alias without an instance, and their pointers given out by
 * Records() stay valid for the whole run.
 */
#pragma once

#include "framework/base/Singleton.h"
#include "framework/config/RemoteRecords.h"

namespace quarn {

/// A record as the service knows it.
struct RemoteRecord {
    // The short type name, such as "WyxLeagueConfig".
    std::string name;
    // Pointers into the live record, not copies, so a write through them is seen by every reader.
    std::vector<sdk::RecordField> fields;
};

/// Fetches the remote records once the publisher's services are ready, and holds them for every feature to
/// read: `Remote::WyxLeagueConfig->Enabled`.
class RemoteConfigsLoader final : public BaseSceneManager<RemoteConfigsLoader> {
public:
    // Each member has the name of its type and hides it inside the class, hence the quarn:: before
    // the type. A new record needs a line here, a definition in the source file and, to be
    // fetched, an entry in Records().
    static Static<quarn::GeneralConfig> GeneralConfig;
    static Static<quarn::WyxRemoteConfig> WyxRemoteConfig;
    static Static<quarn::WyxRaceModeRemoteConfig> WyxRaceModeRemoteConfig;
    static Static<quarn::WyxExoticLevelsRemoteConfig> WyxExoticLevelsRemoteConfig;
    static Static<quarn::WyxLetterCollectionConfig> WyxLetterCollectionConfig;
    static Static<quarn::WyxHighAngleCameraConfig> WyxHighAngleCameraConfig;
    static Static<quarn::WyxSagaMapZoningConfig> WyxSagaMapZoningConfig;
    static Static<quarn::WyxMissionConfig> WyxMissionConfig;
    static Static<quarn::NativeAdsConfig> NativeAdsConfig;
    static Static<quarn::MRECInactivityAdsConfig> MRECInactivityAdsConfig;
    static Static<quarn::WyxAutoQualitySettingsConfig> WyxAutoQualitySettingsConfig;
    static Static<quarn::WyxAppRatingConfig> WyxAppRatingConfig;
    static Static<quarn::WyxLifeSystemConfig> WyxLifeSystemConfig;
    static Static<quarn::WyxChestRoadImprovementsConfig> WyxChestRoadImprovementsConfig;
    static Static<quarn::WyxThematicsLevelsConfig> WyxThematicsLevelsConfig;
    static Static<quarn::WyxCasualUIConfig> WyxCasualUIConfig;
    static Static<quarn::WyxHandMadeLevels20to30> WyxHandMadeLevels20to30;
    static Static<quarn::WyxHandMadeLevels31to40> WyxHandMadeLevels31to40;
    static Static<quarn::WyxLeagueConfig> WyxLeagueConfig;

    /// Those that are fetched.
    static std::vector<RemoteRecord> Records();
    // False until FetchAll has run; a record read before then still shows its defaults.
    bool IsInitialized() const { return initialized_; }

private:
    void OnCreate() override;
    void FetchAll();

    bool initialized_ = false;
};

using Remote = RemoteConfigsLoader;

} // namespace quarn
