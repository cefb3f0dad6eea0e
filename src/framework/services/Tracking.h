/*
 * Holds string constants for analytics event names and property keys, so that each spelling is
 * fixed in one place. Keys without a feature of their own sit directly in the outer namespace, and
 * nested namespaces group the rest. There is no code to run and no state: each constant is a
 * pointer to a literal, known at compile time. Code that uses a constant passes on the text on its
 * right, so renaming the constant leaves the data alone, while editing the text changes the event
 * or property itself.
 */
#pragma once

/// The names of analytics events and of their properties, by feature.
namespace quarn::Constants::Tracking {

using Name = const char*;

inline constexpr Name EventCategory = "event_category";
inline constexpr Name EventName = "event_name";
// Within this namespace the name hides the callback type `Action` that quarn's classes take as a
// parameter, so a declaration added here can't use that type by its bare name.
inline constexpr Name Action = "Action";
inline constexpr Name ActionFrom = "ActionFrom";
inline constexpr Name Tap = "Tap";
inline constexpr Name ButtonLabel = "ButtonLabel";
inline constexpr Name NoThanks = "NoThanks";
inline constexpr Name GameCount = "game_count";

namespace Level {
inline constexpr Name LevelNumber = "LevelNumber";
inline constexpr Name LevelStarted = "LevelStarted";
inline constexpr Name LevelPassed = "LevelPassed";
inline constexpr Name LevelFailed = "LevelFailed";
inline constexpr Name LevelRetried = "LevelRetried";
inline constexpr Name SessionStart = "SessionStart";
inline constexpr Name PlatformsCount = "PlatformsCount";
inline constexpr Name Completion = "Completion";
inline constexpr Name BoostCount = "BoostCount";
inline constexpr Name BoostUsed = "BoostUsed";
inline constexpr Name PlatformType = "PlatformType";
inline constexpr Name PlatformIndex = "PlatformIndex";
inline constexpr Name BoostStarted = "BoostStarted";
inline constexpr Name LevelType = "LevelType";
// Differs from the text of `FeverCount` below only in letter case, "fevercount" against
// "feverCount", and the two platform counts differ in the same way. A case-sensitive comparison
// sees separate properties, so one can't stand in for the other.
inline constexpr Name FinishedFeverCount = "fevercount";
inline constexpr Name FinishedFeverPlatformCount = "feverplatformcount";
inline constexpr Name ReviveCount = "reviveCount";
inline constexpr Name FeverCount = "feverCount";
inline constexpr Name FeverPlatformCount = "feverPlatformCount";
} // namespace Level

namespace ExoticLevels {
inline constexpr Name ExoticLevelNumber = "ExoticLevelNumber";
inline constexpr Name AsmrLevelNumber = "AsmrLevelNumber";
inline constexpr Name BossLevelNumber = "BossLevelNumber";
} // namespace ExoticLevels

namespace NavBar {
// The constant shares its namespace's name, so from outside it is written `NavBar::NavBar`.
inline constexpr Name NavBar = "NavBar";
inline constexpr Name NavBarButtonType = "NavBarButtonType";
} // namespace NavBar

namespace RaceMode {
inline constexpr Name RaceStarted = "RaceStarted";
inline constexpr Name RaceFinished = "RaceFinished";
// This key and the next are in snake case, while the two strings above match their constants
// letter for letter. The text can't be worked out from the constant's name.
inline constexpr Name DoubleReward = "double_reward";
inline constexpr Name CoinGain = "coin_gain";
} // namespace RaceMode

namespace LifeSystem {
inline constexpr Name LivesUsed = "lives_used";
} // namespace LifeSystem

namespace View {
inline constexpr Name MainMenuView = "MainMenuView";
} // namespace View

namespace Currency {
inline constexpr Name CoinBalance = "coin_balance";
} // namespace Currency

namespace Shop::Skin {
inline constexpr Name SkinEquipped = "SkinEquipped";
inline constexpr Name SkinID = "SkinID";
inline constexpr Name SkinPageIndex = "SkinPageIndex";
inline constexpr Name RVSkin = "RVSkin";
inline constexpr Name SkinName = "SkinName";
inline constexpr Name AutomaticEquip = "automatic_equip";
} // namespace Shop::Skin

namespace SagaMap {
inline constexpr Name SagaMapAutoVisit = "SagaMapAutoVisit";
inline constexpr Name SagaMapButtonVisit = "SagaMapButtonVisit";
inline constexpr Name SagaMapPlayClick = "SagaMapPlayClick";
inline constexpr Name SagaMapProgress = "SagaMapProgress";
inline constexpr Name SagaMapLevelNumber = "SagaMapLevelNumber";
} // namespace SagaMap

namespace ChestRoom {
inline constexpr Name CRKeyCollect = "CRKeyCollect";
inline constexpr Name CROpen = "CROpen";
inline constexpr Name CRChestOpen = "CRChestOpen";
inline constexpr Name CRKeysRV = "CRKeysRV";
inline constexpr Name CRChestCoins = "CRChestCoins";
} // namespace ChestRoom

namespace SingularMission {
inline constexpr Name SingularMissionStarted = "SingularMissionStarted";
inline constexpr Name SingularMissionCompleted = "SingularMissionCompleted";
inline constexpr Name MissionType = "mission_type";
inline constexpr Name MissionCount = "mission_count";
} // namespace SingularMission

namespace ChestRoad {
inline constexpr Name RVTrophyRoad = "RVTrophyRoad";
} // namespace ChestRoad

namespace LetterCollection {
inline constexpr Name LetterCollected = "LetterCollected";
inline constexpr Name LetterCReward = "LetterCReward";
} // namespace LetterCollection

namespace League {
inline constexpr Name League = "league";
} // namespace League

} // namespace quarn::Constants::Tracking
