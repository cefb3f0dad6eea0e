#pragma once

#include "framework/base/Singleton.h"
#include "meta/race/Race.h"

namespace quarn {

class RaceModePopupEnd;
class RaceModePopupStart;
class RaceModeRaceProgressUI;

/// The gameplay scene's race: offers one, counts the levels that the player wins, and shows the result.
class RaceModeManager final : public SingletonMB<RaceModeManager>, public Race {
public:
    static constexpr int kPodiumPlaces = 3;

    bool changeRacerTimerPerLevelEveryLevel = false;
    /// How much slower the opponents are in the player's first race.
    float freeTryMultiplier = 1.5f;
    /// All absent while races are switched off.
    Ref<RaceModeRaceProgressUI> progressUI;
    Ref<RaceModePopupEnd> endPopupPodium, endPopupNoPodium;
    Ref<RaceModePopupStart> raceStartPopup;
    /// For setting while the game runs.
    bool debug_StartRace = false;
    bool startPopupShowed = false;

    void ShowStartPopup();
    /// While it is locked, no invitation is made.
    void HidePopup(bool lockIt);
    bool GetPopupStatus() const;
    void PlayRaceClicked(bool isRV);
    void StartRaceCatcher(bool success);
    /// Refuses the invitation.
    void CloseStartPopup();

    void ShowEndPopup(bool showWinnerPopup);
    /// Takes the race off the record.
    void CloseEndPopup();
    /// Stops the opponents and stores them, for whichever scene ticks them next.
    void HandOver();

private:
    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnDestroySpecific() override { HandOver(); }

    void CheckForRace();
    void Expire();
    bool IsInvitationDue() const;
    void StartRace();
    void GenerateRacers();
    void OnLevelWon();
    void OnLevelFailed();
    void Finish();

    void OnRacerLevelDone(int racer) override;
    void OnRacerRanked(int racer) override;
    bool SaveRacers() override;
    bool HasRacers() const { return racersTimePerLevel[0] != 0; }

    bool racersDatasSaved = false, lockPopup = false;
};

/// Keeps the opponents moving while the map shows.
class RaceModeSagaMapManager final : public SingletonMB<RaceModeSagaMapManager>, public Race {
public:
    Ref<RaceModeRaceProgressUI> progressUI;

    void StartSagaMapRaceLoop();
    void StopSagaMapRaceLoop();

private:
    void OnFirstFrame() override;

    /// The map is first hidden by the automatic start, when it has nothing to add.
    bool initSkip = true;
};

/// For a screen that covers the menu: puts the invitation away, and is true if it was showing.
bool PutRaceInvitationAside(bool lockIt = false);

/// Which lines the map draws at a level.
struct RaceLines {
    bool start = false, finish = false;

    static RaceLines At(int level);
};

} // namespace quarn
