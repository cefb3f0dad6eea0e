/*
 * Ticks the stored race while the map is shown, and decides where the map draws its start and
 * finish lines. Showing the map loads the race from the preferences and hiding it normally stores
 * it again, so a copy still held by the level's scene must be handed over before the load.
 */
#include "framework/config/RemoteConfigsLoader.h"
#include "framework/flow/SceneLoader.h"
#include "framework/prefs/PreferencesKeys.h"
#include "meta/race/RaceModeManager.h"
#include "meta/race/RaceTrack.h"

namespace quarn {
namespace {

/// Until an invitation has been answered, the map looks this far ahead for the next.
constexpr int kFirstOutlook = 10;

bool IsRunning() {
    return Keys::RACE_IN_PROGRESS.Get() != 0 && !Keys::RACE_JUST_FINISHED.IsSet();
}

} // namespace

void RaceModeSagaMapManager::OnFirstFrame() {
    if (!Remote::WyxRaceModeRemoteConfig->RaceMode) return object.SetActive(false);
    ReadTimeRange();
    SetupPlayerProfile();
    StartSagaMapRaceLoop();
    SceneLoader::Instance()->sagaMapShowed.Add(this, &RaceModeSagaMapManager::StartSagaMapRaceLoop);
    SceneLoader::Instance()->sagaMapHided.Add(this, &RaceModeSagaMapManager::StopSagaMapRaceLoop);
}

void RaceModeSagaMapManager::StartSagaMapRaceLoop() {
    if (!IsRunning()) return;
    // The map shows before the level's scene has gone.
    if (const auto level = RaceModeManager::Instance()) level->HandOver();
    LoadRacers();
    progressUI->object.SetActive(true);
    StartTick(*this);
}

void RaceModeSagaMapManager::StopSagaMapRaceLoop() {
    if (!IsRunning()) return;
    progressUI->object.SetActive(false);
    StopTick();
    if (!std::exchange(initSkip, false)) SaveRacers();
}

RaceLines RaceLines::At(int level) {
    if (Keys::RACE_IN_PROGRESS.IsSet() || Keys::RACE_JUST_FINISHED.IsSet())
        return {level == Keys::RACE_START_LEVEL.Get(), level == Keys::RACE_END_LEVEL.Get()};
    // Without a race on record only a start line can appear, within one interval of the next
    // offer: with that offer at level 12 and an interval of 5, levels 12 to 16 qualify if the
    // schedule has a race there.
    const int interval = Remote::WyxRaceModeRemoteConfig->RaceModeAskLevelCountOnRefused;
    return {.start = level >= interval && Race::IsOfferLevel(level) &&
                     level >= Keys::RACE_NEXT_TIME_TO_ASK.Get() &&
                     level < SaturatingAdd(Keys::RACE_NEXT_TIME_TO_ASK.Get(kFirstOutlook), interval)};
}

} // namespace quarn
