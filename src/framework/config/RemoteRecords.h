/*
 * Defines the plain structs that hold the game's remote settings and the macro that exposes their
 * members to a fetch. REMOTE_FIELDS turns one list of members into both the key texts and the
 * pointers, so the two cannot drift apart. A struct without the macro has no Fields() and cannot
 * be listed among the fetched records. Since member names double as keys and type names as record
 * names, renaming either one breaks the link with the values set on the service.
 */
#pragma once

#include "framework/Prelude.h"

// The records of the remote configuration. Their defaults are how the game plays when nothing is fetched.
namespace quarn {

/// Pairs fields with their names, which are given as one comma-separated text.
std::vector<sdk::RecordField> NameFields(std::string_view names,
                                         std::vector<decltype(sdk::RecordField::value)> values);

// Takes the address of each field, so the record must outlive the result. The cast to string_view
// selects the overload above, which does the pairing; the pointer type of every listed field has
// to be one that RecordField::value can hold.
template <class... Fields>
std::vector<sdk::RecordField> NameFields(const char* names, Fields&... fields) {
    return NameFields(std::string_view(names), {&fields...});
}

/// Lists the fields of a record that a fetch may overwrite; a field's name is its remote key.
#define REMOTE_FIELDS(...)                                                                                   \
    std::vector<sdk::RecordField> Fields() {                                                                 \
        return NameFields(#__VA_ARGS__, __VA_ARGS__);                                                        \
    }

struct GeneralConfig {
    int ShopIntroductionLevel = 4;
    int InfiniteReviveAppearLevel = 0;

    // A new setting needs both the member and its entry here. With the entry forgotten the code
    // still compiles, and the member just stays at its default.
    REMOTE_FIELDS(ShopIntroductionLevel, InfiniteReviveAppearLevel)
};

/// Which levels are played, and the larger features round them.
struct WyxRemoteConfig {
    // This and the other group indexes in these records have different defaults, 8 here and 9, 10,
    // 11 and 15 further down, so each feature starts out with a group of its own.
    int SagaMapLevelGroupIndex = 8;
    bool ChestRoom = false;
    int ChestRoomAppearLevel = 0;
    bool BossLevels = false;
    bool BonusLevels = false;

    REMOTE_FIELDS(SagaMapLevelGroupIndex, ChestRoom, ChestRoomAppearLevel, BossLevels, BonusLevels)
};

struct WyxRaceModeRemoteConfig {
    bool RaceMode = true;
    // The two bounds are separate keys. The defaults keep the minimum below the maximum, 180
    // against 360, but fetched values do so only if the service sends them that way.
    float RaceModeRacersMinTimePerLevel = 180;
    float RaceModeRacersMaxTimePerLevel = 360;
    bool FreeRaceMode = true;
    int RaceModeAskStart = 5;
    int RaceModeAskLevelCountOnRefused = 5;
    int RaceModeAskLevelCountOnAccepted = 15;
    bool RaceModeUIDuringGameplay = true;

    // The list may run over several lines: turning it into text reduces each line break and its
    // indentation to one space, which keeps the ", " that NameFields splits at. A comma with no
    // space after it would join two names into one.
    REMOTE_FIELDS(RaceMode, RaceModeRacersMinTimePerLevel, RaceModeRacersMaxTimePerLevel, FreeRaceMode,
                  RaceModeAskStart, RaceModeAskLevelCountOnRefused, RaceModeAskLevelCountOnAccepted,
                  RaceModeUIDuringGameplay)
};

/// When boss and bonus levels are offered, and from which groups.
struct WyxExoticLevelsRemoteConfig {
    int ExoticLevelsStart = 10;
    int ExoticLevelsSeparation = 5;
    int ASMRgroupIndex = 0;
    int BOSSgroupIndex = 0;

    REMOTE_FIELDS(ExoticLevelsStart, ExoticLevelsSeparation, ASMRgroupIndex, BOSSgroupIndex)
};

struct WyxLetterCollectionConfig {
    bool LetterCollection = true;
    int FirstTimeAppearLevel = 1;
    int AppearLevelInterval = 0;

    REMOTE_FIELDS(LetterCollection, FirstTimeAppearLevel, AppearLevelInterval)
};

/// Never fetched: these defaults always apply.
struct WyxHighAngleCameraConfig {
    bool HighAngleCamera = true;
    int Angle = 13;
    int VerticalOffset = 10;
};

struct WyxSagaMapZoningConfig {
    bool SagaMapZoning = false;
    int AppearLevel = 0;

    REMOTE_FIELDS(SagaMapZoning, AppearLevel)
};

/// Challenge missions and the boosters that they pay.
struct WyxMissionConfig {
    bool Mission = false;
    // Other records use this key too. They stay apart because each fetch also carries the record's
    // name.
    int AppearLevel = 0;
    bool IgnoreUnlockedAtLevel = false;
    int BoosterMaxQuantity = 50;
    bool CanRVBuyBoosters = false;
    int RVBuyBoosterQuantity = 1;
    int CollectibleObjectiveCount = 15;
    bool ShowCompleted = true;
    bool ShowLeaveMissionButton = true;
    bool AutoContinueWinScreen = false;
    float AutoContinueWinScreenDuration = 3;
    bool UseCustomReviveScreen = true;
    bool CustomReviveScreenOncePerLevel = false;
    bool UncompleteMissionsOnNoMoreBooster = false;
    bool OnFailFS = true;
    bool OnFinishFailFS = true;
    bool OnFinishWinFS = true;
    bool SkippableBoosterPopup = false;

    REMOTE_FIELDS(Mission, AppearLevel, IgnoreUnlockedAtLevel, BoosterMaxQuantity, CanRVBuyBoosters,
                  RVBuyBoosterQuantity, CollectibleObjectiveCount, ShowCompleted, ShowLeaveMissionButton,
                  AutoContinueWinScreen, AutoContinueWinScreenDuration, UseCustomReviveScreen,
                  CustomReviveScreenOncePerLevel, UncompleteMissionsOnNoMoreBooster, OnFailFS, OnFinishFailFS,
                  OnFinishWinFS, SkippableBoosterPopup)
};

struct NativeAdsConfig {
    bool IsEnabled = false;

    REMOTE_FIELDS(IsEnabled)
};

struct MRECInactivityAdsConfig {
    bool IsEnabled = false;
    // The key is this exact spelling, so correcting or shortening the name would ask the service
    // for a different one.
    float InactityScreenMrecDuration = 6;

    REMOTE_FIELDS(IsEnabled, InactityScreenMrecDuration)
};

struct WyxAutoQualitySettingsConfig {
    bool AutoQualitySettings = false;
    int QualityLevel = 0;

    REMOTE_FIELDS(AutoQualitySettings, QualityLevel)
};

struct WyxAppRatingConfig {
    bool OverrideTarnmossSettings = false;
    int MinimumGamesPlayed = 5;

    REMOTE_FIELDS(OverrideTarnmossSettings, MinimumGamesPlayed)
};

/// Level hearts.
struct WyxLifeSystemConfig {
    bool EnabledForBOSS = false;
    bool EnabledForNormal = false;
    int StartLives = 3;

    REMOTE_FIELDS(EnabledForBOSS, EnabledForNormal, StartLives)
};

/// Moves the chests of the trophy road onto the map.
struct WyxChestRoadImprovementsConfig {
    // While this is off, SceneLoader::OpenChestLeftBehind returns false at once and a tap on play
    // goes straight on to the level.
    bool Enabled = false;
    bool GoldenChestRoad = false;

    REMOTE_FIELDS(Enabled, GoldenChestRoad)
};

struct WyxThematicsLevelsConfig {
    bool FirstLevel = false;
    bool AllBonusLevels = false;
    // Has its own switch, FirstLevel, just as the index below belongs to AllBonusLevels; each pair
    // can be turned on without the other.
    int FirstLevelGroupIndex = 9;
    int AllBonusLevelGroupIndex = 10;

    REMOTE_FIELDS(FirstLevel, AllBonusLevels, FirstLevelGroupIndex, AllBonusLevelGroupIndex)
};

struct WyxCasualUIConfig {
    bool AddBoostOnRevive = true;
    // When false, the router skips the map on start and launches the highest level, provided that
    // it finds a TarnmossBehaviour in the scene. When true, the game opens on the map.
    bool IsSagaMapMainMenu = false;

    REMOTE_FIELDS(AddBoostOnRevive, IsSagaMapMainMenu)
};

/// Levels strictly between `From` and `To` come from another group.
struct WyxHandMadeLevels20to30 {
    bool Enabled = false;
    int HandMadeLevelGroupIndex = 11;
    // Both ends are excluded, so 18 and 30 select 19 to 29. Read as indexes from zero, those are
    // the levels shown as 20 to 30.
    int From = 18;
    int To = 30;

    REMOTE_FIELDS(Enabled, HandMadeLevelGroupIndex, From, To)
};

struct WyxHandMadeLevels31to40 {
    bool Enabled = false;
    int HandMadeLevelGroupIndex = 15;
    // Starts at 29 so that 30 is the first level inside, right after the last one of the range
    // above. The defaults select 30 to 39, and the two ranges neither overlap nor leave a gap.
    int From = 29;
    int To = 40;

    REMOTE_FIELDS(Enabled, HandMadeLevelGroupIndex, From, To)
};

struct WyxLeagueConfig {
    bool Enabled = false;
    bool AbbreviateNumbers = true;
    int MaxNameCharacters = 9;
    bool UseProfilePicture = true;
    bool TestProgress = false;
    bool UseCTAInfoScreen = false;

    REMOTE_FIELDS(Enabled, AbbreviateNumbers, MaxNameCharacters, UseProfilePicture, TestProgress,
                  UseCTAInfoScreen)
};

// The service also knows these, but the game asks for none of them.

/// Held by the offline gate.
struct PlaneModeConfig {
    // Without REMOTE_FIELDS, this and the records below change only if code assigns to them.
    bool PlaneModeEnabled = false;
    int AllowedGames = 1;
    bool InGamePopupEnabled = true;
    float CheckConnectionInterval = 3;
    float AutoReconnectInterval = 1;
    std::string TopText = "You are not connected to the internet";
    std::string BottomText = "Please connect to continue playing";
};

struct WyxGeneralImprovementsRemoteConfig {};

struct WyxTransparentNavBarRemoteConfig {
    bool TransparentNavBar = true;
};

struct WyxNoFSConfig {
    bool NoFS = false;
    int EndingLevel = 10;
};

struct WyxRemoveBannerConfig {};

struct RewardBubbleConfig {
    bool IsEnabled = false;
    int FirstTimeAppearLevel = 4;
    int AppearLevelInterval = 4;
};

struct BonusEndConfig {
    // Separate from the BonusEnd switch in FeatureConfiguration, which is decided on the device;
    // changing one leaves the other as it is.
    bool IsEnabled = true;
    int FirstTimeAppearLevel = 0;
    bool OverrideFor30Platforms = false;
};

struct FinishMultiplierConfig {
    bool isEnabled = false;
    int showInterval = 1;
    std::vector<int> multiplierValues = {3, 4, 10, 4, 3};
    int baseCoinsEarned = 50;
};

struct SingularMissionsConfig {
    // Off here, while the SingularMissions switch in FeatureConfiguration answers true. The two
    // are independent values, so check which of them a caller reads.
    bool IsEnabled = false;
    int FirstTimeAppearLevel = 4;
    int BounceCountOverrideMinimum = 0;
    int BreakPlatformsOverrideMinimum = 0;
    int CompleteLevelsOverrideMinimum = 0;
    int ScorePointsOverrideMinimum = 0;
    int UseBoostersOverrideMinimum = 0;
};

struct WorldLeaderboardConfig {
    bool IsEnabled = true;
    int AppearLevel = 0;
    int StartingRank = 15000;
};

} // namespace quarn
