#pragma once

#include "engine/scene/Object.h"

#include <variant>

/// The publisher's services, as the game sees them.
namespace sdk {

using namespace engine;

using Value = std::variant<bool, int, double, std::string>;
using Properties = std::map<std::string, Value>;

enum class Provider { Tarnmoss, AppAnalytics, Attribution };

struct CustomEvent {
    std::string name;
    Properties properties;
    std::string type;
    std::vector<Provider> providers;
    /// Sent along with `properties`.
    Properties context;
};

/// A field of a remote record that a fetch may overwrite.
struct RecordField {
    std::string name;
    std::variant<bool*, int*, float*, std::string*, std::vector<int>*> value;
};

/// The scene object whose presence means that the services are running. It survives scene loads (a second
/// one destroys itself) and reports the end of their initialisation at its first frame.
class TarnmossBehaviour final : public Component {
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnUpdate() override;
};

/// Measures how long something took, for analytics. It ignores the time scale.
class DurationTimer {
public:
    /// Starts over from zero.
    void Start();
    void Stop();
    /// In whole seconds.
    int Duration() const;

private:
    std::optional<double> start_, stop_;
};

/// Asks the player for a rating once enough games have been played.
class AppRater final : public Component {
public:
    int minimumGamesPlayed = 10;
};

/// What the game pays when the services grant a reward of their own.
class RewardedInterstitialCallbacks : public Component {
public:
    virtual void AddSoftCurrency(int amount) = 0;
    virtual void AddHardCurrency(int amount) = 0;
    virtual int GetSoftCurrency() = 0;
    virtual int GetHardCurrency() = 0;
};

/// Advertisements, analytics, remote records and the publisher's own screens.
class Services {
public:
    virtual ~Services() = default;

    /// For `TarnmossBehaviour`; only the first call counts.
    virtual void FinishInit() = 0;
    /// Raised once a launch.
    Event<> initFinished;
    Event<bool> rewardedVideoLoaded;

    /// Overwrites those fields for which the named record has a value.
    virtual void FetchRecord(std::string_view name, std::span<const RecordField> fields) = 0;

    virtual bool IsInterstitialAvailable() const = 0;
    /// `onComplete` runs when the advertisement ends, or at once when none is shown.
    virtual void ShowInterstitial(Action onComplete, bool ignoreConditions, std::string_view placement) = 0;
    virtual bool IsRewardedVideoAvailable() const = 0;
    /// `onComplete` learns whether the video was watched to its end.
    virtual void ShowRewardedVideo(Callback<bool> onComplete, std::string_view placement = {}) = 0;
    virtual void OnRewardedVideoButtonShown(std::string_view placement) = 0;

    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void ShowCrossPromo() = 0;
    virtual void HideCrossPromo() = 0;
    virtual bool IsBannerShown() const = 0;
    virtual bool IsCrossPromoShown() const = 0;
    virtual bool AreNativeAdsEnabled() const = 0;
    virtual bool IsMrecAvailable() const = 0;

    virtual void OnGameStarted(std::string_view level, const Properties& context) = 0;
    virtual void OnGameFinished(bool won, int score, std::string_view level, const Properties& context) = 0;
    virtual void TrackCustomEvent(const CustomEvent& event) = 0;
    virtual int GamesPlayed() const = 0;
    virtual std::string Cohort() const = 0;

    virtual bool PrivacyApplies() const = 0;
    virtual void ShowPrivacySettings() = 0;
    virtual void ShowGameServicesLeaderboard() = 0;

    /// The debugger panel, which F1 also opens, and the buttons that it lists while their owners live.
    virtual void ShowDebugger() = 0;
    virtual void CloseDebugger() = 0;
    virtual void AddDebugButton(std::string label, Action action) = 0;
    /// The panel's scrolling column, which outlives scenes. It takes any object that has a height as a row.
    virtual Object& DebuggerRows() = 0;
    /// Raised with false when the panel opens and with true when it closes.
    Event<bool> debuggerHiddenChanged;
    virtual void ShowCohortDebugMenu() = 0;

    /// Where to ask for the player's country; empty asks nobody.
    virtual std::string CountryUrl() const = 0;
};

/// The services of this launch, which the application installs before the first scene.
Services& Tarnmoss();
void Install(std::unique_ptr<Services> services);

/// Gives a text that the services show the player, by its key in the game's table, with "XXX" replaced by the
/// argument. The application sets it; until then a text is its key.
using Wording = std::function<std::string(const std::string& key, std::string_view XXX)>;
void SetWording(Wording wording);
std::string Worded(const std::string& key, std::string_view XXX = {});

} // namespace sdk
