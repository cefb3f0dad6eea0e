/*
 * Pairs the names of shared preferences with the small operations that counters and flags need, so
 * that features agree on both the spelling and the meaning. A PrefKey holds no value of its own:
 * reads and writes go straight to the preferences, and two keys with the same text are the same
 * value. Some entries are whole names, others only the start or the end of one, to be joined to an
 * item. Being constexpr, they are ready before any dynamic initializer runs, and other constants
 * can be built from them.
 */
#pragma once

#include "framework/Prelude.h"

namespace quarn {

/// The name of a stored value, with the reads and writes that the game's counters and flags need.
struct PrefKey {
    // A view, not a copy, so the text must outlive the key; the string literals used below do.
    std::string_view name;

    // Implicit, so that a key can be passed wherever a name or a suffix is taken as a string_view.
    constexpr operator std::string_view() const { return name; }
    /// The name of a per-item key that starts with this one.
    std::string With(const auto& item, std::string_view suffix = {}) const {
        // The parts are joined with nothing between them, so any separator must be in the texts:
        // "Skin" with item 3 and suffix "Unlocked" gives "Skin3Unlocked".
        return fmt::format("{}{}{}", name, item, suffix);
    }

    // The fallback stands in for an absent value only; a stored 0 comes back as 0.
    int Get(int fallback = 0) const { return prefs::GetInt(name, fallback); }
    /// A flag is set only by the value 1.
    bool IsSet() const { return Get() == 1; }
    bool Exists() const { return prefs::Has(name); }
    void Set(int value) const { prefs::SetInt(name, value); }
    // Reads, adds and writes back, with an absent counter starting from 0. The sum stops at the
    // limit of int instead of wrapping, so a huge counter cannot turn negative.
    void Add(int amount) const { Set(SaturatingAdd(Get(), amount)); }
    void Delete() const { prefs::Delete(name); }
};

/// The keys that features share. Players' saves hold these very spellings, slips included.
struct PreferencesKeys {
    // Stored as a 0-based index. Read it through progress::CurrentLevel, which clamps whatever is
    // stored to 0 through 1,000,000,000.
    static constexpr PrefKey QUARN_CURRENT_LEVEL{"currentLevel"};
    static constexpr PrefKey QUARN_CURRENCY{"currency"};
    // Constants::ABTests::Score::c_BEST_SCORE_ID is a copy of this key, so a change here moves
    // both.
    static constexpr PrefKey QUARN_BEST_SCORE{"bestScore"};
    static constexpr PrefKey QUARN_SESSIONS_COUNT{"sessionsCount"};
    static constexpr PrefKey QUARN_FAILS_COUNT{"FailsCount"};
    static constexpr PrefKey QUARN_CURRENT_ONBOARDING_LEVEL{"currentOnboardingLevel"};
    static constexpr PrefKey QUARN_NEW_RECORD_PLATFORM{"NR.P"};
    static constexpr PrefKey QUARN_NEW_RECORD_LEVEL{"NR.L"};
    static constexpr PrefKey QUARN_CURRENT_LANGUAGE{"currentLanguage"};
    static constexpr PrefKey QUARN_SCREENSHOT_NUMBER{"ScreenShotNumber"};
    // Completed by an item: With(7) gives "SMenu_7".
    static constexpr PrefKey QUARN_SKIN_MENU_PREFIX{"SMenu_"};
    static constexpr PrefKey QUARN_SKIN_ACHIEVEMENT_PREFIX{"SC_"};
    // Differs from the prefix above at its third character, so the two families cannot collide:
    // item 4 has "SC_4" and "SCD_4".
    static constexpr PrefKey QUARN_SKIN_ACHIEVEMENT_DONE_PREFIX{"SCD_"};
    static constexpr PrefKey QUARN_SKIN_UNLOCK_COUNT{"skinUnlockCount"};
    static constexpr PrefKey QUARN_SKIN_CURRENT_COLUMN{"currentSkinColumn"};
    static constexpr PrefKey QUARN_SKIN_CURRENT_PLATFORM{"currentSkinPlatform"};
    // Adding the absent "t" would not only lose the saved value but also land on "currentSkin",
    // which Constants already uses for c_PREVIOUS_CURRENT_SKIN_ID.
    static constexpr PrefKey QUARN_SKIN_CURRENT{"currenSkin"};
    static constexpr PrefKey QUARN_SKIN_AUTO_EQUIPED{"skinAutoEquiped"};
    // Has the form that AbstractPersistenceController builds, so a controller with the prefix
    // "DynamicLeaderboard" reaches the same value under the key "CountryCode".
    static constexpr PrefKey QUARN_LEADERBOARD_COUNTRY{"Zorvik_DynamicLeaderboard_CountryCode"};
    static constexpr PrefKey QUARN_DATE_INITIALIZED{"DateInitialized"};
    // Also a 0-based index, clamped on reading by progress::HighestLevel.
    static constexpr PrefKey QUARN_CURRENT_MAX_LEVEL{"currentMaxLevel"};
    static constexpr PrefKey QUARN_ALREADY_PLAYED_LEVEL{"alreadyPlayedLevel"};
    static constexpr PrefKey QUARN_CURRENT_MAX_OPENNED_CHEST{"currentMaxOpennedChest"};
    static constexpr PrefKey QUARN_SOUNDS_ON{"soundsOn"};
    static constexpr PrefKey QUARN_SKIN_UNLOCKED_AMMOUNT{"currentUnlockedSkinAmount"};
    static constexpr PrefKey QUARN_SKIN_NEW_UNLOCKED{"hasUnlockedNewSkin"};
    static constexpr PrefKey CHALLENGE_COUNTER{"challengeCounter"};
    static constexpr PrefKey CHALLENGE_DONE{"challengeDone"};
    static constexpr PrefKey CHALLENGE_REWARDED{"challengeRewarded"};
    static constexpr PrefKey SAGAMAP_SKIP_NEXT_AUTOSTART{"skipNextAutoStart"};
    static constexpr PrefKey SAGAMAP_RV_PLAY_TRACKING_NAME{"rvPlayTrackingName"};
    static constexpr PrefKey SAGAMAP_INTRO_DONE{"didSagaMapIntro"};
    static constexpr PrefKey SAGAMAP_INTRO_SEEN{"userSeenIntro"};
    static constexpr PrefKey SAGAMAP_ZONING_APPEAR_LEVEL{"userZoningAppeaLevel"};
    static constexpr PrefKey EXOTIC_SHOWED_POPUP{"showedPopup"};
    static constexpr PrefKey EXOTIC_BONUS_LEVELS{"BonusLevels"};
    static constexpr PrefKey EXOTIC_BONUS_DID_FIRST{"didFirstBonusLevel"};
    static constexpr PrefKey EXOTIC_BONUS_WAS{"WasBonusLevels"};
    static constexpr PrefKey EXOTIC_BONUS_TRY{"BonusTry"};
    static constexpr PrefKey EXOTIC_BONUS_CURRENT_LEVEL{"CurrentBonusLevels"};
    static constexpr PrefKey EXOTIC_BONUS_AUTO_PLAYED_FIRST{"autoPlayedFirstBonusLevel"};
    // The six boss keys mirror the six bonus keys above but are stored apart, so writing one set
    // leaves the other as it is.
    static constexpr PrefKey EXOTIC_BOSS_LEVELS{"BossLevels"};
    static constexpr PrefKey EXOTIC_BOSS_DID_FIRST{"didFirstBossLevel"};
    static constexpr PrefKey EXOTIC_BOSS_WAS{"WasBossLevels"};
    static constexpr PrefKey EXOTIC_BOSS_TRY{"BossTry"};
    static constexpr PrefKey EXOTIC_BOSS_CURRENT_LEVEL{"CurrentBossLevels"};
    static constexpr PrefKey EXOTIC_BOSS_AUTO_PLAYED_FIRST{"autoPlayedFirstBossLevel"};
    static constexpr PrefKey MISSION{"Mission"};
    static constexpr PrefKey MISSION_DID_FIRST{"didFirstMissionLevel"};
    static constexpr PrefKey MISSION_WAS{"WasMissionLevel"};
    static constexpr PrefKey MISSION_SELECTED_ID{"MissionsSelectedID"};
    // Not the text of the key above plus an ending: that one starts with "Missions", this one with
    // "Mission".
    static constexpr PrefKey MISSION_LAST_SELECTED{"MissionSelectedID_LastSelected"};
    static constexpr PrefKey MISSION_ONBOARDED{"MissionOnboarded"};
    static constexpr PrefKey MISSION_TAB_ONBOARDED{"MissionsTabOnboarded"};
    static constexpr PrefKey MISSION_DEBUG{"MissionsDebug"};
    static constexpr PrefKey MISSION_FORCED{"MissionsForced"};
    static constexpr PrefKey MISSION_FORCE_NEW_MISSION_FEEDBACK{"forceNewMissionFeedback"};
    static constexpr PrefKey MISSION_COMPLETED_PREFIX{"MissionsCompleted_"};
    static constexpr PrefKey RACE_IN_PROGRESS{"raceInProgress"};
    static constexpr PrefKey RACE_START_TIME{"raceStartTime"};
    static constexpr PrefKey RACE_START_LEVEL{"raceStartLevel"};
    static constexpr PrefKey RACE_END_LEVEL{"raceEndLevel"};
    static constexpr PrefKey RACE_NEXT_TIME_TO_ASK{"raceNextTimeToAsk"};
    static constexpr PrefKey RACE_JUST_FINISHED{"raceJustFinished"};
    static constexpr PrefKey RACE_DID_FREE_TRY{"raceDatas_didFreeTry"};
    static constexpr PrefKey RACE_PLAYER_LEVEL_REMAINING{"racerData_PlayerLevelRemaining"};
    static constexpr PrefKey RACE_PLAYER_RANK{"racerData_PlayerRank"};
    // The stems "racerData_", "racerDatas_" and "racersDatas_" are all in use and differ by a
    // letter, so take the names from here instead of typing them.
    static constexpr PrefKey RACE_CURRENT_RANK{"racerDatas_CurrentRank"};
    static constexpr PrefKey RACE_ALL_RACERS_FINISHED{"racerDatas_allRacersFinished"};
    // The start of a per-item name, which the suffixes below can end: With(2,
    // RACE_BOT_SUFFIX_NAME) gives "racersDatas_2_Name".
    static constexpr PrefKey RACE_PREFIX_DATAS{"racersDatas_"};
    // This and the next four are endings, not whole names; Get or Set on one directly would use a
    // value that belongs to no item.
    static constexpr PrefKey RACE_BOT_SUFFIX_TIMER_PER_LEVEL{"_TimePerLevel"};
    static constexpr PrefKey RACE_BOT_SUFFIX_LEVEL_TIME_REMAINING{"_LevelTimeRemaining"};
    static constexpr PrefKey RACE_BOT_SUFFIX_LEVEL_REMAINING{"_LevelRemaining"};
    static constexpr PrefKey RACE_BOT_SUFFIX_NAME{"_Name"};
    static constexpr PrefKey RACE_BOT_SUFFIX_COUNTRY{"_CountryCode"};
    static constexpr PrefKey STARSYSTEM_PREFIX_LEVEL_STARCOUNT{"SagaMap_StarCount_Level_"};
    static constexpr PrefKey STARSYSTEM_SHOW_LEVEL_UP_SCREEN{"shouldShowLevelUpScreen"};
    static constexpr PrefKey STARSYSTEM_STARLEVEL{"starLevel"};
    static constexpr PrefKey STARSYSTEM_STARLEVEL_COUNT_FOR_NEXT_LEVEL{"currentStarCountForNextLevel"};
    static constexpr PrefKey STARSYSTEM_STARLEVEL_PROGRESS_FOR_NEXT_LEVEL{"currentProgressForNextLevel"};
    static constexpr PrefKey STARSYSTEM_TOTAL_STARS{"totalStars"};
    // The same value as STARSYSTEM_PREFIX_LEVEL_STARCOUNT.With(0), so the two spellings must stay
    // in step.
    static constexpr PrefKey STARSYSTEM_LEVEL0_STARCOUNT{"SagaMap_StarCount_Level_0"};
    // A prefix as well, though its name does not say so: With(12) gives
    // "SagaMap_PlayerBestDuration_Level_12".
    static constexpr PrefKey STARSYSTEM_LEVEL_BEST_DURATION{"SagaMap_PlayerBestDuration_Level_"};
    static constexpr PrefKey DIORAMA_INDEX{"DioramaIndex"};
};

using Keys = PreferencesKeys;

} // namespace quarn
