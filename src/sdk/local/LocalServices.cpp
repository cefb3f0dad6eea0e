/*
 * Answers the services' interface on the device itself: settings and records come from `Config`,
 * advertisements are `AdCard`s, other screens are dialogs, and calls from the game leave lines in
 * the `Journal`. The number of games, the chosen cohort and the request for a rating outlast the
 * launch in the preferences, while the card, the pause and the banner flags are kept only in
 * memory. Both kinds of advertisement go through `ShowCard`, which remembers the card and starts
 * the pause.
 */
#include "sdk/local/LocalServices.h"

#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Scenes.h"
#include "sdk/local/AdCard.h"
#include "sdk/local/CohortMenu.h"
#include "sdk/local/Debugger.h"
#include "sdk/local/Dialogs.h"
#include "sdk/local/Journal.h"

#include <set>

namespace sdk {
namespace {

constexpr std::string_view kGamesPlayedKey = "Tarnmoss_GamesPlayed";
constexpr std::string_view kAskedForRatingKey = "Tarnmoss_AskedForRating";
/// Seconds of play after any advertisement in which no interstitial is shown, unless it is forced.
constexpr double kInterstitialPause = 30;

class LocalServices final : public Services {
public:
    // `device` has to be set up before the services are made, since the journal takes its folder
    // from it here.
    explicit LocalServices(Config config) : config_(std::move(config)), journal_(device->dataFolder) {}

    void FinishInit() override {
        // Marked before the event is raised, so that a listener calling back into this method does
        // not raise it again.
        if (std::exchange(isInitialised_, true)) return;
        initFinished.Raise();
        // Follows the event, so that records fetched by its listeners count as asked for.
        for (const auto& [name, record] : config_.records)
            if (!fetched_.contains(name))
                log::Warning("The configuration has a record \"{}\" that the game never asks for; ignored",
                             name);
        rewardedVideoLoaded.Raise(IsRewardedVideoAvailable());
    }

    void FetchRecord(std::string_view name, std::span<const RecordField> fields) override {
        fetched_.emplace(name);
        config_.FillRecord(name, fields);
    }

    bool IsInterstitialAvailable() const override { return config_.interstitials; }

    void ShowInterstitial(Action onComplete, bool ignoreConditions, std::string_view placement) override {
        const bool isDue = ignoreConditions || time::Unscaled() >= nextInterstitial_;
        // `ignoreConditions` lifts only the pause. The configuration can still rule interstitials
        // out, and a card that is up is not covered by another.
        const bool shows = config_.interstitials && isDue && !IsCardUp();
        journal_.Write("interstitial", placement, {{"shown", shows}});
        if (shows)
            ShowCard(AdCard::Kind::Interstitial, [onComplete](bool) { onComplete(); });
        else
            onComplete();
    }

    bool IsRewardedVideoAvailable() const override { return config_.rewarded == Config::Rewarded::Card; }

    void ShowRewardedVideo(Callback<bool> onComplete, std::string_view placement) override {
        const bool shows = IsRewardedVideoAvailable() && !IsCardUp();
        journal_.Write("rewarded", placement, {{"shown", shows}});
        if (!shows) return onComplete(false);
        // The lambda runs long after this call has returned, so it needs its own copy of the name
        // behind the `placement` view.
        ShowCard(AdCard::Kind::Rewarded, [this, onComplete, name = std::string(placement)](bool watched) {
            journal_.Write("video_ended", name, {{"watched", watched}});
            onComplete(watched);
            // Raised last, so that whoever showed the video learns the result before others hear
            // that the next one is ready.
            rewardedVideoLoaded.Raise(true);
        });
    }

    void OnRewardedVideoButtonShown(std::string_view placement) override {
        journal_.Write("button_shown", placement);
    }

    void ShowBanner() override { SetShown("banner", bannerShown_, true); }
    void HideBanner() override { SetShown("banner", bannerShown_, false); }
    void ShowCrossPromo() override { SetShown("cross_promo", crossPromoShown_, true); }
    void HideCrossPromo() override { SetShown("cross_promo", crossPromoShown_, false); }
    bool IsBannerShown() const override { return bannerShown_; }
    bool IsCrossPromoShown() const override { return crossPromoShown_; }
    bool AreNativeAdsEnabled() const override { return true; }
    bool IsMrecAvailable() const override { return false; }

    void OnGameStarted(std::string_view level, const Properties& context) override {
        // Counted at the start, so a game that is abandoned counts too. At the largest `int` the
        // number stays put instead of overflowing.
        prefs::SetInt(kGamesPlayedKey, SaturatingAdd(GamesPlayed(), 1));
        journal_.Write("game_started", level, context);
    }

    void OnGameFinished(bool won, int score, std::string_view level, const Properties& context) override {
        Properties properties = context;
        // `insert` keeps existing keys: a "won" or "score" already in `context` stays as it is.
        properties.insert({{"won", won}, {"score", score}});
        journal_.Write("game_finished", level, properties);
        if (won) AskForRatingIfDue();
    }

    void TrackCustomEvent(const CustomEvent& event) override {
        Properties properties = event.properties;
        // Where both have a key, the event's own property is kept and the one from the context is
        // dropped.
        properties.insert(event.context.begin(), event.context.end());
        journal_.Write("event", event.name, properties);
    }

    int GamesPlayed() const override { return std::max(0, prefs::GetInt(kGamesPlayedKey)); }
    // Only an absent choice falls back to the configuration; a cohort chosen as empty stays empty.
    std::string Cohort() const override { return ChosenCohort().value_or(config_.cohort); }
    bool PrivacyApplies() const override { return config_.privacyApplies; }
    std::string CountryUrl() const override { return config_.countryUrl.value_or(""); }

    void ShowPrivacySettings() override {
        journal_.Write("screen", "privacy");
        std::string message = Worded("PRIVACY_TEXT");
        if (!CountryUrl().empty()) message += "\n\n" + Worded("PRIVACY_COUNTRY");
        ShowDialog("Privacy", Worded("PRIVACY_TITLE"), message);
    }

    void ShowGameServicesLeaderboard() override {
        journal_.Write("screen", "game_services");
        ShowDialog("GameServices", Worded("GAME_SERVICES_TITLE"),
                   Worded("GAME_SERVICES_TEXT") + "\n\n" +
                       Worded("GAME_SERVICES_GAMES", std::to_string(GamesPlayed())));
    }

    void ShowDebugger() override {
        // The panel calls this at every frame while open, so it reads the current values instead
        // of capturing them.
        TheDebugger().Open([this] {
            return fmt::format("Games played: {}    Cohort: {}\nVideos: {}    Interstitials: {}",
                               GamesPlayed(), CohortName(), IsRewardedVideoAvailable() ? "on" : "off",
                               config_.interstitials ? "on" : "off");
        });
    }

    void CloseDebugger() override {
        // Does not go through `TheDebugger`, which would build a panel just to close it.
        if (debugger_) debugger_->Close();
    }

    void AddDebugButton(std::string label, Action action) override {
        TheDebugger().AddButton(std::move(label), std::move(action));
    }

    Object& DebuggerRows() override { return *TheDebugger().rows; }

    void ShowCohortDebugMenu() override {
        journal_.Write("screen", "cohort_menu");
        ShowCohortMenu(config_.cohort);
    }

private:
    std::string CohortName() const { return Cohort().empty() ? "none" : Cohort(); }
    // A card that has ended is inactive but may not be destroyed yet, so its existence alone does
    // not mean that it is showing.
    bool IsCardUp() const { return card_ && card_->object.IsActive(); }

    void ShowCard(AdCard::Kind kind, std::function<void(bool)> onEnd) {
        // Set for both kinds, so a rewarded video holds interstitials back as well. After a card
        // shown at 100 seconds, the next unforced one is due at 130.
        nextInterstitial_ = time::Unscaled() + kInterstitialPause;
        card_ = AdCard::Show(kind, {PersistentOwner(), std::move(onEnd)});
    }

    void SetShown(std::string_view kind, bool& state, bool shown) {
        // `state` is the caller's flag, changed in place. A repeated call leaves it as it was but
        // still writes a line.
        state = shown;
        journal_.Write(kind, shown ? "show" : "hide");
    }

    void AskForRatingIfDue() {
        const Ref<AppRater> rater = scenes::Find<AppRater>();
        // A scene without an `AppRater` never asks. With its default of 10, a win in the tenth
        // game is enough, because that game was counted when it started.
        if (!rater || GamesPlayed() < rater->minimumGamesPlayed || prefs::Has(kAskedForRatingKey)) return;
        // The key's presence is what counts, and it stays across launches, so the player is asked
        // once.
        prefs::SetInt(kAskedForRatingKey, 1);
        journal_.Write("screen", "app_rater");
        ShowNotice("star", Worded("RATE_TITLE"), Worded("RATE_TEXT"));
    }

    Debugger& TheDebugger() {
        if (!debugger_) {
            debugger_ = Debugger::Create();
            // Hooked up together with the panel, so that a panel made anew reports its opening and
            // closing too, and none does so twice.
            debugger_->hiddenChanged.Add(debugger_,
                                         [this](bool hidden) { debuggerHiddenChanged.Raise(hidden); });
        }
        return *debugger_;
    }

    Config config_;
    Journal journal_;
    std::set<std::string> fetched_;
    bool isInitialised_ = false;
    bool bannerShown_ = false, crossPromoShown_ = false;
    double nextInterstitial_ = 0;
    Ref<AdCard> card_;
    Ref<Debugger> debugger_;
};

} // namespace

// The class is local to its file, so callers depend on `Services` alone.
std::unique_ptr<Services> MakeLocalServices(Config config) {
    return std::make_unique<LocalServices>(std::move(config));
}

} // namespace sdk
