/*
 * Runs a race from invitation to result in the gameplay scene, with the preferences as the record
 * that outlives the scene. The first frame resumes a stored race, closes an expired one or may
 * offer a new one; an accepted offer leads to StartRace, which makes opponents only if none are
 * loaded and then starts the tick. Each win that counts brings the player closer to the finish,
 * where the ranks are fixed and the race turns from in progress to just finished. A later first
 * frame shows that result, and CloseEndPopup erases it.
 */
#include "meta/race/RaceModeManager.h"

#include "framework/config/RemoteConfigsLoader.h"
#include "framework/helpers/Strings.h"
#include "framework/prefs/Progress.h"
#include "framework/services/QuarnAdsManager.h"
#include "gameplay/flow/GameManager.h"
#include "gameplay/tower/Base.h"
#include "meta/missions/MissionsTab.h"
#include "meta/profiles/PlayerProfileGenerator.h"
#include "meta/race/RacePopups.h"
#include "meta/race/RaceTrack.h"

namespace quarn {
namespace {

using namespace std::chrono;

constexpr minutes kLongestRace{10};

const WyxRaceModeRemoteConfig& Config() {
    return Remote::WyxRaceModeRemoteConfig;
}

void AskAgainIn(int levels) {
    Keys::RACE_NEXT_TIME_TO_ASK.Set(SaturatingAdd(Base::currentLevel, levels));
}

void StoreStartTime() {
    prefs::SetString(Keys::RACE_START_TIME, std::to_string(time::LocalNow().time_since_epoch().count()));
}

// A race without a stored start time does not expire, while one whose time cannot be read, or lies
// in year 10000 or later, counts as expired. Exactly ten minutes is still in time: a race begun at
// 12:00:00 can be resumed at 12:10:00 but not a moment later.
bool IsExpired() {
    constexpr LocalTime kEndOfCalendar = local_days{year{10000} / 1 / 1};
    if (!Keys::RACE_START_TIME.Exists()) return false;
    const auto stored = Strings::ParseInteger<std::int64_t>(prefs::GetString(Keys::RACE_START_TIME));
    if (!stored) return true;
    const LocalTime start{microseconds{*stored}};
    return start >= kEndOfCalendar || start < time::LocalNow() - kLongestRace;
}

} // namespace

void RaceModeManager::OnFirstFrame() {
    SetupPlayerProfile();
    if (!Config().RaceMode) return;
    ReadTimeRange();
    GameManager::Instance()->onLevelWon.Add(this, &RaceModeManager::OnLevelWon);
    GameManager::Instance()->onLevelFail.Add(this, &RaceModeManager::OnLevelFailed);
    CheckForRace();
}

void RaceModeManager::OnUpdate() {
    if (!std::exchange(debug_StartRace, false) || !Config().RaceMode) return;
    Keys::RACE_IN_PROGRESS.Set(0);
    Keys::RACE_JUST_FINISHED.Set(0);
    racersProfiles = PlayerProfileGenerator::GetRandomProfiles(kRacers);
    // StartRace takes a zero here to mean that there are no opponents, so it makes new ones from
    // the profiles just drawn instead of resuming.
    racersTimePerLevel[0] = 0;
    StopTick();
    StartRace();
}

void RaceModeManager::CheckForRace() {
    if (Keys::RACE_JUST_FINISHED.IsSet()) {
        LoadRacers();
        return ShowEndPopup(true);
    }
    if (Keys::RACE_IN_PROGRESS.Get() != 0) {
        if (!IsExpired()) {
            LoadRacers();
            return StartRace();
        }
        Expire();
    }
    if (IsInvitationDue()) ShowStartPopup();
}

void RaceModeManager::Expire() {
    log::Info("[RaceModeManager] Race too old, skipping.");
    // Both keys are cleared before the popup opens, because on opening it looks for a race on
    // record and takes on the coins itself when there is none.
    Keys::RACE_IN_PROGRESS.Set(0);
    Keys::RACE_JUST_FINISHED.Set(0);
    DeleteRacers();
    ShowEndPopup(false);
    AskAgainIn(Config().RaceModeAskLevelCountOnRefused);
}

bool RaceModeManager::IsInvitationDue() const {
    const int level = Base::currentLevel;
    const bool isSideLevel =
        Keys::EXOTIC_BOSS_LEVELS.IsSet() || Keys::EXOTIC_BONUS_LEVELS.IsSet() || Keys::MISSION.IsSet();
    const bool isReplay = Keys::QUARN_ALREADY_PLAYED_LEVEL.Get() != 0 || level < progress::HighestLevel();
    return IsOfferLevel(level) && level >= Config().RaceModeAskStart &&
           level >= Keys::RACE_NEXT_TIME_TO_ASK.Get() && !isSideLevel && !isReplay && !lockPopup;
}

void RaceModeManager::ShowStartPopup() {
    startPopupShowed = true;
    if (const auto missions = MissionsTab::OfScene(); missions && missions->missionTabOpen) {
        missions->wasRacePopupOpen = true;
        return;
    }
    log::Info("[RaceModeManager] ShowStartPopup");
    racersProfiles = PlayerProfileGenerator::GetRandomProfiles(kRacers);
    Keys::RACE_START_LEVEL.Set(Base::currentLevel);
    Keys::RACE_END_LEVEL.Set(SaturatingAdd(Base::currentLevel, raceLenght));
    raceStartPopup->object.SetActive(true);
    raceStartPopup->SetupStarUI();
}

void RaceModeManager::HidePopup(bool lockIt) {
    if (raceStartPopup) raceStartPopup->object.SetActive(false);
    lockPopup = lockIt;
}

bool RaceModeManager::GetPopupStatus() const {
    return raceStartPopup && raceStartPopup->object.IsActiveSelf();
}

// With a video the race starts only from its callback on success; when none is ready, the tap does
// nothing and the invitation stays open.
void RaceModeManager::PlayRaceClicked(bool isRV) {
    if (!isRV) return StartRaceCatcher(true);
    if (const auto ads = QuarnAdsManager::Instance(); ads->IsVideoReady())
        ads->ShowVideo({this, &RaceModeManager::StartRaceCatcher}, "RaceMode_RaceStarted");
}

void RaceModeManager::StartRaceCatcher(bool success) {
    if (!success) return;
    raceStartPopup->object.SetActive(false);
    StartRace();
}

void RaceModeManager::CloseStartPopup() {
    AskAgainIn(Config().RaceModeAskLevelCountOnRefused);
    raceStartPopup->object.SetActive(false);
    startPopupShowed = false;
}

void RaceModeManager::StartRace() {
    const bool isNew = !HasRacers();
    if (isNew) GenerateRacers();
    // Must come before the save, since Race::SaveRacers stores nothing while no race is on record.
    if (Keys::RACE_JUST_FINISHED.Get() == 0) Keys::RACE_IN_PROGRESS.Set(1);
    // At once, or a race resumed after a crash would find the ranks of the one before.
    if (isNew) SaveRacers();
    // From here the opponents move on, so what was just stored goes out of date and HandOver has
    // to store again.
    racersDatasSaved = false;
    progressUI->object.SetActive(true);
    StartTick(*this);
}

void RaceModeManager::GenerateRacers() {
    DeleteRacers();
    Keys::RACE_PLAYER_LEVEL_REMAINING.Set(playerLevelRemaining = raceLenght);
    StoreStartTime();
    AskAgainIn(Config().RaceModeAskLevelCountOnAccepted);
    playerRank = currentRank = 0;
    allRacersFinished = false;
    racersRank = {};
    racersLevelRemaining.fill(raceLenght);

    // Read before the key is set below, so only the first race is slowed: at the default 1.5 a
    // draw of 40 seconds becomes 60. The lower limit of 1 also keeps racersTimePerLevel[0] from
    // being zero, which HasRacers would read as no opponents.
    const double slowness = Keys::RACE_DID_FREE_TRY.Get() == 0 ? freeTryMultiplier : 1;
    Keys::RACE_DID_FREE_TRY.Set(1);
    for (int i = 0; i < kRacers; ++i) {
        racersLevelTimeRemaining[i] = racersTimePerLevel[i] =
            std::max(Saturate(DrawTimePerLevel() * slowness), 1);
        racersName[i] = racersProfiles.at(i)->Name;
        racersCountryCode[i] = racersProfiles.at(i)->CountryCode();
    }
}

void RaceModeManager::OnRacerLevelDone(int racer) {
    if (!changeRacerTimerPerLevelEveryLevel) return;
    racersTimePerLevel[racer] = DrawTimePerLevel();
    StoreTimePerLevel(racer);
}

void RaceModeManager::OnRacerRanked(int racer) {
    log::Info("[RaceModeManager] Racer {} just finished the race at spot {}!", racer, racersRank[racer]);
}

void RaceModeManager::OnLevelWon() {
    HidePopup(lockPopup);
    if (!IsOnRecord()) return;
    StopTick();
    if (Keys::QUARN_ALREADY_PLAYED_LEVEL.IsSet() || Keys::EXOTIC_BOSS_WAS.IsSet() ||
        Keys::EXOTIC_BONUS_WAS.IsSet() || Keys::RACE_JUST_FINISHED.IsSet())
        return;
    Keys::RACE_PLAYER_LEVEL_REMAINING.Set(playerLevelRemaining = std::max(playerLevelRemaining - 1, 0));
    // Finish comes before the save so that the ranks it hands out are stored as well.
    if (playerLevelRemaining == 0) Finish();
    SaveRacers();
}

void RaceModeManager::OnLevelFailed() {
    StopTick();
    SaveRacers();
}

// The player takes the next free rank first, then opponents still under way get the following ones
// in index order. With two opponents home currentRank is 2, so the player becomes third and the
// others fourth and fifth.
void RaceModeManager::Finish() {
    Keys::RACE_PLAYER_RANK.Set(playerRank = NextRank());
    if (!allRacersFinished) {
        log::Info("[RaceModeManager] Forcing Racers Ranks");
        for (int& rank : racersRank)
            if (rank == 0) rank = NextRank();
    }
    Keys::RACE_IN_PROGRESS.Set(0);
    Keys::RACE_JUST_FINISHED.Set(1);
    log::Info("[RaceModeManager] Race Over");
}

bool RaceModeManager::SaveRacers() {
    if (!HasRacers() || !Race::SaveRacers()) return false;
    StoreIdentities();
    return racersDatasSaved = true;
}

void RaceModeManager::HandOver() {
    StopTick();
    // The map may store newer progress after the first handover. The flag keeps a second call,
    // such as the one on destruction, from overwriting it with this scene's older state.
    if (!racersDatasSaved && Keys::RACE_IN_PROGRESS.Get() != 0) SaveRacers();
}

void RaceModeManager::ShowEndPopup(bool showWinnerPopup) {
    const bool isWinner = showWinnerPopup && playerRank >= 1 && playerRank <= kPodiumPlaces;
    log::Info("[RaceModeManager] ShowEndPopup is winner => {}", isWinner ? "True" : "False");
    (isWinner ? endPopupPodium : endPopupNoPodium)->object.SetActive(true);
}

void RaceModeManager::CloseEndPopup() {
    DeleteRacers();
    Keys::RACE_JUST_FINISHED.Delete();
    Keys::RACE_IN_PROGRESS.Delete();
}

bool PutRaceInvitationAside(bool lockIt) {
    const auto race = RaceModeManager::Instance();
    const bool wasShowing = race && race->GetPopupStatus();
    // HidePopup replaces the lock, so it is called only when there is something to hide or to
    // lock; otherwise a plain call would undo a lock set earlier.
    if (wasShowing || (race && lockIt)) race->HidePopup(lockIt);
    return wasShowing;
}

} // namespace quarn
