/*
 * Runs the opponents' side of a race on a clock and keeps its state in the preferences. Each
 * second Tick lets Advance count every unfinished racer down, level by level, until it gets a
 * rank. LoadRacers restores the state or fills in defaults, and SaveRacers writes progress only
 * while a race is on record. Names and countries are stored separately, by StoreIdentities.
 */
#include "meta/race/Race.h"

#include "framework/config/RemoteConfigsLoader.h"
#include "framework/localization/Localization.h"
#include "framework/prefs/PreferencesKeys.h"
#include "meta/profiles/CountryCodeProvider.h"
#include "meta/profiles/PlayerProfileGenerator.h"

namespace quarn {
namespace {

constexpr std::string_view kTimePerLevel = Keys::RACE_BOT_SUFFIX_TIMER_PER_LEVEL,
                           kSecondsLeft = Keys::RACE_BOT_SUFFIX_LEVEL_TIME_REMAINING,
                           kLevelsLeft = Keys::RACE_BOT_SUFFIX_LEVEL_REMAINING,
                           kName = Keys::RACE_BOT_SUFFIX_NAME, kCountry = Keys::RACE_BOT_SUFFIX_COUNTRY,
                           kRank = "_Rank";

std::string Key(int racer, std::string_view suffix) {
    return Keys::RACE_PREFIX_DATAS.With(racer, suffix);
}

} // namespace

bool Race::IsOnRecord() {
    return Keys::RACE_IN_PROGRESS.Get() != 0 || Keys::RACE_JUST_FINISHED.Get() != 0;
}

bool Race::IsOfferLevel(int level) {
    const int refused = Remote::WyxRaceModeRemoteConfig->RaceModeAskLevelCountOnRefused;
    const int accepted = Remote::WyxRaceModeRemoteConfig->RaceModeAskLevelCountOnAccepted;
    // The first two tests keep the remainders from dividing by zero. With refused 3 and accepted
    // 10, the offer comes at levels 3, 6, 9 and so on, and also at 13 and 23.
    return refused >= 1 && accepted >= 1 && (level % refused == 0 || level % accepted == refused);
}

void Race::SetupPlayerProfile() {
    CountryCodeProvider::StoreIfUnknown();
    // The lookup above may still be under way, in which case this profile is made with the default
    // country.
    realPlayerProfile = PlayerProfileGenerator::GetProfile(
        Localized("RACE_YOU"),
        prefs::GetString(Keys::QUARN_LEADERBOARD_COUNTRY, CountryCodeProvider::DEFAULT_CODE));
}

void Race::ReadTimeRange() {
    const WyxRaceModeRemoteConfig& config = Remote::WyxRaceModeRemoteConfig;
    timePerLevelRange = {config.RaceModeRacersMinTimePerLevel, config.RaceModeRacersMaxTimePerLevel};
}

int Race::DrawTimePerLevel() const {
    // Tick counts in steps of one second, so a level takes at least 1.
    return std::max(Saturate(random::Range(timePerLevelRange.x, timePerLevelRange.y)), 1);
}

void Race::StartTick(Component& host) {
    // Two loops at once would make the racers count down twice as fast.
    StopTick();
    raceLoop = host.StartRoutine(Tick());
}

Routine Race::Tick() {
    while (!allRacersFinished) {
        co_await wait::RealSeconds(1);
        // Counted before the racers advance, so the flag comes one round after the last finish: if
        // that falls in round 40, round 41 sets the flag, saves and ends the loop. The loop itself
        // saves nothing earlier.
        allRacersFinished = std::ranges::count(racersLevelRemaining, 0) == kRacers;
        for (int racer = 0; racer < kRacers; ++racer) Advance(racer);
        if (allRacersFinished) SaveRacers();
    }
}

void Race::Advance(int racer) {
    // The order matters: a finished racer returns before its time is touched. With 30 s per level
    // and 2 levels left, the racer completes one at round 30 and the other at round 60.
    if (racersLevelRemaining[racer] == 0 || --racersLevelTimeRemaining[racer] > 0) return;
    --racersLevelRemaining[racer];
    OnRacerLevelDone(racer);
    if (racersLevelRemaining[racer] > 0) {
        racersLevelTimeRemaining[racer] = racersTimePerLevel[racer];
    } else {
        racersLevelTimeRemaining[racer] = 0;
        // Racers who finish in the same second are ranked in index order, as Tick advances them in
        // that order.
        racersRank[racer] = NextRank();
        OnRacerRanked(racer);
    }
    UpdateRaceUI(racer);
}

void Race::LoadRacers() {
    currentRank = Keys::RACE_CURRENT_RANK.Get();
    allRacersFinished = Keys::RACE_ALL_RACERS_FINISHED.IsSet();
    // raceLenght has to be set before loading. It caps the stored counts, so 8 levels left in a
    // race of 5 become 5.
    playerLevelRemaining = std::clamp(Keys::RACE_PLAYER_LEVEL_REMAINING.Get(), 0, raceLenght);
    playerRank = Keys::RACE_PLAYER_RANK.Get();

    racersProfiles.clear();
    for (int i = 0; i < kRacers; ++i) {
        // The default is drawn from timePerLevelRange, which must be filled by now. This value is
        // in turn the default for the seconds left.
        racersTimePerLevel[i] = std::max(prefs::GetInt(Key(i, kTimePerLevel), DrawTimePerLevel()), 1);
        racersLevelTimeRemaining[i] = std::max(prefs::GetInt(Key(i, kSecondsLeft), racersTimePerLevel[i]), 0);
        racersLevelRemaining[i] = std::clamp(prefs::GetInt(Key(i, kLevelsLeft), raceLenght), 0, raceLenght);
        racersRank[i] = prefs::GetInt(Key(i, kRank));
        racersName[i] = prefs::GetString(Key(i, kName), "Disconnected Player");
        racersCountryCode[i] = prefs::GetString(Key(i, kCountry), CountryCodeProvider::DEFAULT_CODE);
        if (prefs::Has(Key(i, kName)))
            racersProfiles.push_back(PlayerProfileGenerator::GetProfile(racersName[i], racersCountryCode[i]));
    }
    // Profiles are restored only if each racer has a stored name. If one is missing, all are
    // replaced by random ones, and their new names are not stored here.
    if (racersProfiles.size() == kRacers) return;
    racersProfiles = PlayerProfileGenerator::GetRandomProfiles(kRacers);
    for (int i = 0; const ProfilePtr& profile : racersProfiles) racersName[i++] = profile->Name;
}

bool Race::SaveRacers() {
    if (!IsOnRecord()) return false;
    log::Info("[RaceModeManager] Saving Racers Datas");
    Keys::RACE_CURRENT_RANK.Set(currentRank);
    Keys::RACE_ALL_RACERS_FINISHED.Set(allRacersFinished);
    for (int i = 0; i < kRacers; ++i) {
        StoreTimePerLevel(i);
        prefs::SetInt(Key(i, kSecondsLeft), racersLevelTimeRemaining[i]);
        prefs::SetInt(Key(i, kLevelsLeft), racersLevelRemaining[i]);
        prefs::SetInt(Key(i, kRank), racersRank[i]);
    }
    return true;
}

void Race::StoreTimePerLevel(int racer) const {
    prefs::SetInt(Key(racer, kTimePerLevel), racersTimePerLevel[racer]);
}

void Race::StoreIdentities() const {
    for (int i = 0; i < kRacers; ++i) {
        prefs::SetString(Key(i, kName), racersName[i]);
        prefs::SetString(Key(i, kCountry), racersCountryCode[i]);
    }
}

// With the names gone, the next LoadRacers draws new opponents. The two flags that IsOnRecord
// reads are not touched.
void Race::DeleteRacers() {
    log::Info("[RaceModeManager] Deleting Racers Datas");
    for (const PrefKey key :
         {Keys::RACE_START_TIME, Keys::RACE_PLAYER_LEVEL_REMAINING, Keys::RACE_PLAYER_RANK,
          Keys::RACE_CURRENT_RANK, Keys::RACE_ALL_RACERS_FINISHED})
        key.Delete();
    for (int i = 0; i < kRacers; ++i)
        for (const auto suffix : {kTimePerLevel, kSecondsLeft, kLevelsLeft, kName, kCountry})
            prefs::Delete(Key(i, suffix));
}

} // namespace quarn
