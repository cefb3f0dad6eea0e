#pragma once

#include "meta/profiles/PlayerProfile.h"

namespace quarn {

/// The player and four simulated opponents. The gameplay scene and the map each hold one, tick it while they
/// show, and hand it over through the preferences.
class Race {
public:
    static constexpr int kRacers = 4;
    template <class T>
    using PerRacer = std::array<T, kRacers>;

    /// The least and the most seconds that an opponent takes over a level.
    Vec2 timePerLevelRange{0};
    int raceLenght = 4;

    PerRacer<int> racersTimePerLevel{}, racersLevelTimeRemaining{}, racersLevelRemaining{};
    /// 0 until the racer has finished.
    PerRacer<int> racersRank{};
    PerRacer<std::string> racersName, racersCountryCode;
    std::vector<ProfilePtr> racersProfiles;
    bool allRacersFinished = false;

    ProfilePtr realPlayerProfile;
    int playerLevelRemaining = 0, playerRank = 0;
    /// The last rank that was handed out.
    int currentRank = 0;

    /// Raised with an opponent who has completed a level.
    Event<int> updateRaceUI;

    /// Running, or over with its result still to be shown.
    static bool IsOnRecord();
    /// Whether the schedule has a race at this level index.
    static bool IsOfferLevel(int level);

    /// In levels done.
    int GetRacerProgress(int racer) const { return raceLenght - racersLevelRemaining[racer]; }
    int GetPlayerProgress() const { return raceLenght - playerLevelRemaining; }
    void UpdateRaceUI(int racer) { updateRaceUI.Raise(racer); }
    void SetupPlayerProfile();

protected:
    virtual ~Race() = default;

    void ReadTimeRange();
    int DrawTimePerLevel() const;
    int NextRank() { return currentRank = SaturatingAdd(currentRank, 1); }

    void StartTick(Component& host);
    void StopTick() { raceLoop.Stop(); }
    /// An opponent has completed a level, and is about to start the next or to be ranked.
    virtual void OnRacerLevelDone(int /*racer*/) {}
    virtual void OnRacerRanked(int /*racer*/) {}

    void LoadRacers();
    /// Stores how far everyone is; false, and nothing, when no race is on record.
    virtual bool SaveRacers();
    void StoreTimePerLevel(int racer) const;
    void StoreIdentities() const;
    static void DeleteRacers();

private:
    Routine Tick();
    void Advance(int racer);

    RoutineHandle raceLoop;
};

} // namespace quarn
