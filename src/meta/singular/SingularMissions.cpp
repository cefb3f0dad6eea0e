/*
 * Runs an endless round of missions whose counts, targets and position are kept in the
 * preferences. A reported event reaches the manager, which raises the current mission's stored
 * count and redraws the card; reaching the target only records the completion. Initialize later
 * finds the completed mission and starts the payout, which adds the coins, moves the configuration
 * on to the next kind and swaps the card's content. The manager works on a copy of a mission, but
 * the copies agree on progress because they read it from the preferences by event.
 */
#include "meta/singular/SingularMissions.h"

#include "framework/flow/FSMManager.h"
#include "framework/helpers/Collections.h"
#include "framework/helpers/Strings.h"
#include "framework/localization/Localization.h"
#include "framework/prefs/PreferencesKeys.h"
#include "framework/services/CurrencyManager.h"
#include "framework/services/QuarnAnalyticsManager.h"
#include "framework/services/Tracking.h"
#include "gameplay/boosters/BoostersManager.h"
#include "gameplay/tower/Base.h"
#include "meta/singular/SingularMissionProgressView.h"

namespace quarn {
namespace {

namespace names = Constants::Tracking::SingularMission;

/// The first three are followed by the event.
constexpr PrefKey kCompletions{"SingularMissionProgress_"};
constexpr PrefKey kCount{"SingularMissionCurrentCount_"};
constexpr PrefKey kTarget{"SingularMissionTargetCount_"};
constexpr PrefKey kCurrentEvent{"SingularMissionCurrentMissionEvent"};
constexpr PrefKey kCurrentIndex{"SingularMissionCurrentMissionIndex"};
constexpr PrefKey kLastReported{"lastMission"};

constexpr int kFirstReward = 75, kRewardStep = 25;
constexpr int kFirstLevelNumber = 4;
constexpr int kBurstCoins = 30;

const std::map<std::string_view, int> kBuiltInMinimums{{MissionEvent::kBounce, 50},
                                                       {MissionEvent::kBreak, 25},
                                                       {MissionEvent::kLevel, 1},
                                                       {MissionEvent::kScore, 500},
                                                       {MissionEvent::kBoost, 1}};

// Only the end of the text loses its plural s, so the counted noun has to come last: "Use 1
// boosters" becomes "Use 1 booster". The "ies" replacement, by contrast, applies to the whole
// text.
std::string Singular(std::string text) {
    if (text.ends_with("ies")) return Strings::ReplaceAll(text, "ies", "y");
    return text.erase(text.find_last_not_of('s') + 1);
}

SingularMissionProgressView& Card() {
    return *SingularMissionProgressView::Instance;
}

} // namespace

int SingularMissionConfig::PaidReward() const {
    return std::max(kFirstReward, Reward);
}

int SingularMissionConfig::CurrentCount() const {
    return std::max(prefs::GetInt(kCount.With(Event)), 0);
}
int SingularMissionConfig::TargetCount() const {
    // Unlike the count, this is not clamped: GetCurrentMission takes zero or less as a mission
    // that was never started.
    return prefs::GetInt(kTarget.With(Event));
}

std::string SingularMissionConfig::FormattedDescription() const {
    // The translations are worded so that they suit any number.
    if (SystemLanguage() != Language::English && !descriptionKey.empty())
        return Localized(descriptionKey, TargetCount());
    const std::string text = Strings::ReplaceAll(Description, "{0}", std::to_string(TargetCount()));
    return TargetCount() == 1 ? Singular(text) : text;
}

void SingularMissionConfig::Initialize(int reward) {
    Reward = reward;
    // A built-in minimum overrides the configured one.
    if (kBuiltInMinimums.contains(Event)) Minimum = kBuiltInMinimums.at(Event);
    // The target is the minimum times two to the power of the completions: 50 bounces become 400
    // after three completions. Saturation keeps a long history from overflowing the integer.
    prefs::SetInt(kTarget.With(Event),
                  Saturate(std::ldexp(Minimum, std::max(prefs::GetInt(kCompletions.With(Event)), 0))));
    // This has to follow the new target. Checked against a stored target of 0, a count of 0 would
    // pass as complete and be recorded as one more completion.
    SetCurrentCount(0);
}

void SingularMissionConfig::SetCurrentCount(int count) {
    prefs::SetInt(kCount.With(Event), count);
    // Each call that leaves the mission complete records a completion, so callers must not repeat
    // it for a finished mission; AddMissionProgress turns those away first.
    if (IsComplete()) IncrementProgress();
}

void SingularMissionConfig::IncrementProgress() {
    // The stored target stays as it is; the higher number counts when this event is next
    // initialized.
    PrefKey{kCompletions.With(Event)}.Add(1);
    prefs::Save();
}

int SingularMissionsConfiguration::CurrentIndex() {
    return std::max(kCurrentIndex.Get(), 0);
}
int SingularMissionsConfiguration::GetRewardValue() {
    // Index 0 gives 75 coins, and index 3 gives 75 + 3 * 25 = 150.
    return SaturatingAdd(kFirstReward, SaturatingMultiply(kRewardStep, CurrentIndex()));
}

int SingularMissionsConfiguration::StoredPosition() const {
    return Collections::IndexOf(Missions, [event = prefs::GetString(kCurrentEvent)](const auto& mission) {
        return mission.Event == event;
    });
}

SingularMissionConfig SingularMissionsConfiguration::GetCurrentMission() {
    const int position = StoredPosition();
    // A negative position means that no kind matches the stored event, and the first is used
    // instead. Missions must not be empty, here or in GetNextMission.
    SingularMissionConfig& mission = Missions.at(std::max(position, 0));
    // Without a target it would count as complete, and pay for nothing.
    if (position < 0 || mission.TargetCount() <= 0) InitializeMission(mission);
    return mission;
}

SingularMissionConfig SingularMissionsConfiguration::GetNextMission() {
    // The index goes up first because InitializeMission derives the reward from it.
    kCurrentIndex.Set(SaturatingAdd(CurrentIndex(), 1));
    // The last kind is followed by the first: with five kinds, position 4 leads to 5 % 5 = 0. An
    // unknown stored event gives -1 and so also leads to 0.
    SingularMissionConfig& mission = Missions.at((StoredPosition() + 1) % Missions.size());
    InitializeMission(mission);
    return mission;
}

void SingularMissionsConfiguration::InitializeMission(SingularMissionConfig& mission) {
    mission.Initialize(GetRewardValue());
    prefs::SetString(kCurrentEvent, mission.Event);
    prefs::Save();
}

void SingularMissionsManager::OnFirstFrame() {
    HideView();
    Invoke(0.3f, [this] { Initialize(true, kFirstLevelNumber); });
}

void SingularMissionsManager::Initialize(bool isActive, int firstTimeAppearLevel) {
    // Below the required level the manager stays inactive, and AddMissionProgress then ignores
    // reports as well.
    IsActive = isActive && Base::LevelNumber() >= firstTimeAppearLevel;
    if (!IsActive) return HideView();

    FSMManager::onGamePhaseChanged.Add(this, [this](GamePhase, GamePhase phase) {
        if (phase == GamePhase::SUCCESS || phase == GamePhase::FAILURE) HideView();
        if (phase == GamePhase::GAME) Card().Minimize();
    });
    // Not animated, because a mission found complete here gets its stamp from PayOut.
    SetMission(Configuration->GetCurrentMission(), false);
    TrackingStartedMission();
    Card().Show();
    // The completion was stored during earlier play, so it is still found here after a restart.
    if (CurrentMission.IsComplete()) StartRoutine(PayOut());
}

// The payout is news: like any notice it waits while a screen covers the card, and it is one meanwhile.
Routine SingularMissionsManager::PayOut() {
    // Touches stay blocked for the whole payout; the last line lets them through again.
    Card().InputBlocker->raycastTarget = true;
    const Ref<canvas::Landmark> mark = Card().Container->Get<canvas::Landmark>();
    const canvas::Role usualRole = mark ? mark->role : canvas::Role::Hud;
    if (mark) mark->role = canvas::Role::Notice;
    // Tied to the routine's scope, so that the card does not keep the notice role once the payout
    // is over.
    const Guarantee restoreRole([mark, usualRole] {
        if (mark) mark->role = usualRole;
    });
    co_await PayOutFor(0.5f);

    // The coins and the next mission are stored together, so no interruption pays twice or not at all.
    CurrencyManager::AddCurrency(CurrentMission.PaidReward());
    // The next mission is held back here while CurrentMission still describes the paid one, so the
    // card does not change its text before it has slid away.
    SingularMissionConfig next = Configuration->GetNextMission();
    Card().Stamp(Card().CompletedChechmark);
    Object& burst =
        Instantiate(CoinTemplate, {Card().object.Parent(), Card().CompletedChechmark->Position()});
    burst.Get<CoinAnimScript>()->PlayAnim(kBurstCoins, true);
    co_await PayOutFor(1.5f);

    Card().Hide(true);
    co_await PayOutFor(0.5f);
    SetMission(std::move(next), true);
    TrackingStartedMission();
    // The attempt may have ended during the payout, and the card stays hidden on the result
    // screens.
    if (const GamePhase phase = FSMManager::Instance()->CurrentPhase();
        phase != GamePhase::SUCCESS && phase != GamePhase::FAILURE)
        Card().Show();
    co_await PayOutFor(0.5f);
    Card().InputBlocker->raycastTarget = false;
}

Routine SingularMissionsManager::PayOutFor(float seconds) {
    for (float left = seconds; left > 0; left -= time::Delta()) {
        // Time behind a screen does not use up the remaining seconds: with 0.3 left when it opens,
        // the wait goes on with 0.3 after it closes.
        if (canvas::IsPanelInSight()) {
            SingularMissionProgressView& card = Card();
            // Set before the wait, so that a Show meanwhile only notes the wish and does not bring
            // the card up.
            card.isHeldBack = true;
            card.Container->SetActive(false);
            co_await wait::Until([] { return !canvas::IsPanelInSight(); });
            card.isHeldBack = false;
            // The card may have been hidden meanwhile, and then it must not come back.
            if (card.isVisible) card.Show();
        }
        co_await wait::NextFrame();
    }
}

void SingularMissionsManager::AddMissionProgress(std::string_view missionEvent, int count) {
    // Event names are compared without regard to case, and a completed mission takes no further
    // counts while it awaits its payout.
    if (!IsActive || Strings::ToLower(missionEvent) != Strings::ToLower(CurrentMission.Event) ||
        CurrentMission.IsComplete())
        return;
    if (const auto boosters = BoostersManager::Instance(); boosters && boosters->boosterPopupOpen) return;
    CurrentMission.SetCurrentCount(SaturatingAdd(CurrentMission.CurrentCount(), count));
    UpdateProgress(true);
}

void SingularMissionsManager::SetMission(SingularMissionConfig mission, bool animate) {
    CurrentMission = std::move(mission);
    UpdateProgress(animate);
}

void SingularMissionsManager::UpdateProgress(bool animate) {
    Card().UpdateProgress(CurrentMission, animate);
}
void SingularMissionsManager::HideView() {
    Card().Hide(false);
}

sdk::Properties SingularMissionsManager::TrackedProperties() const {
    // The raw English description is sent, with its placeholder, so the value depends on neither
    // the language nor the target.
    return {{names::MissionType, Strings::Left(CurrentMission.Description, 32)},
            {names::MissionCount, Configuration->CurrentIndex()},
            {Constants::Tracking::GameCount, Tarnmoss().GamesPlayed()}};
}

void SingularMissionsManager::TrackingStartedMission() {
    // The default of -1 matches no index, so the very first mission, with index 0, is reported
    // too. After that each index is reported once, even across restarts.
    if (kLastReported.Get(-1) == Configuration->CurrentIndex()) return;
    Track(names::SingularMissionStarted, TrackedProperties());
    kLastReported.Set(Configuration->CurrentIndex());
}

void SingularMissionsManager::TrackingCompletedMission(int coins) {
    sdk::Properties properties = TrackedProperties();
    properties["coin"] = coins;
    Track(names::SingularMissionCompleted, properties);
}

void ReportMissionEvent(std::string_view missionEvent, int count) {
    if (const auto missions = SingularMissionsManager::Instance)
        missions->AddMissionProgress(missionEvent, count);
}

void ReportMissionEventInPlay(std::string_view missionEvent, int count) {
    // In any other phase the report is dropped, not kept for later.
    if (FSMManager::Instance()->CurrentPhase() == GamePhase::GAME) ReportMissionEvent(missionEvent, count);
}

} // namespace quarn
