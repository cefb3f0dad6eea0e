#pragma once

#include "framework/Prelude.h"

// One small objective at a time, counted across levels and paid in coins.
namespace quarn {

/// What the ball reports.
namespace MissionEvent {
inline constexpr std::string_view kBounce = "BOUNCE_COUNT", kBreak = "BREAK_PLATFORMS",
                                  kLevel = "COMPLETE_LEVELS";
inline constexpr std::string_view kScore = "SCORE_POINTS", kBoost = "USE_BOOSTERS";
} // namespace MissionEvent

/// Tells the scene's singular missions, when it has them.
void ReportMissionEvent(std::string_view missionEvent, int count = 1);
/// The same for what counts only during play.
void ReportMissionEventInPlay(std::string_view missionEvent, int count = 1);

/// One kind of mission. Its numbers live in the preferences, and its target doubles with each completion.
struct SingularMissionConfig {
    std::string Event;
    /// In English, in the plural, with "{0}" for the target; and the key of its other languages.
    std::string Description, descriptionKey;
    /// The first target, for an event that has none built in.
    int Minimum = 1;
    /// Set when the mission is started, and kept for as long as the game runs: a mission carried over from an
    /// earlier run has none, and pays what a first mission does.
    int Reward = 0;
    /// What completing it pays, never less than a first mission.
    int PaidReward() const;

    int CurrentCount() const;
    int TargetCount() const;
    bool IsComplete() const { return CurrentCount() >= TargetCount(); }
    std::string FormattedDescription() const;

    /// Starts it afresh.
    void Initialize(int reward);
    void SetCurrentCount(int count);
    void IncrementProgress();
    void Complete() { SetCurrentCount(TargetCount()); }
};

/// The kinds, which come round in order.
struct SingularMissionsConfiguration {
    std::vector<SingularMissionConfig> Missions;

    /// How many missions came before the current one.
    static int CurrentIndex();
    static int GetRewardValue();

    /// Starts the first when none is stored, or one that does not exist.
    SingularMissionConfig GetCurrentMission();
    SingularMissionConfig GetNextMission();
    void InitializeMission(SingularMissionConfig& mission);

private:
    int StoredPosition() const;
};

/// Counts the current mission's event, and pays a completed mission at the next start of the scene.
class SingularMissionsManager final : public Component {
public:
    static inline Ref<SingularMissionsManager> Instance;

    /// Shared by every load of the scene, so that a reward lasts as long as the game runs.
    std::shared_ptr<SingularMissionsConfiguration> Configuration;
    /// With a `CoinAnimScript`.
    Template CoinTemplate;
    bool IsActive = false;
    SingularMissionConfig CurrentMission;

    void Initialize(bool isActive, int firstTimeAppearLevel);
    void AddMissionProgress(std::string_view missionEvent, int count);
    void SetMission(SingularMissionConfig mission, bool animate);
    void UpdateProgress(bool animate);
    void HideView();
    void TrackingStartedMission();
    void TrackingCompletedMission(int coins);

private:
    void OnCreate() override { Instance = this; }
    void OnFirstFrame() override;
    void OnFocusChanged(bool) override { prefs::Save(); }
    void OnDestroy() override { prefs::Save(); }
    Routine PayOut();
    /// These seconds of the payout, which stand still, with the card out of sight, while a screen covers it.
    Routine PayOutFor(float seconds);
    sdk::Properties TrackedProperties() const;
};

} // namespace quarn
