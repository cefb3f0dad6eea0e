#pragma once

#include "framework/base/Singleton.h"
#include "framework/prefs/PreferencesKeys.h"
#include "rewards/leaderboard/DynamicLeaderboardSettingsModel.h"

namespace quarn {

class DynamicLeaderboardScreen;
class LeagueLeaderboardView;

/// Moves the player up a simulated table after each win: the world's, or while they are on, a league's.
class DynamicLeaderboardController final : public ToolSingletonMB<DynamicLeaderboardController> {
public:
    static constexpr PrefKey CurrentRankKey{"Zorvik_DynamicLeaderboard_CurrentRank"};
    static constexpr PrefKey CurrentScoreKey{"Zorvik_DynamicLeaderboard_CurrentScore"};
    static constexpr PrefKey CountryCodeKey = Keys::QUARN_LEADERBOARD_COUNTRY;
    static constexpr const char* RvTag = "DynamicLeaderboard_Multiplier";
    static constexpr float kClimbSeconds = 2;

    /// Raised with whether the multiplier's video was watched to its end.
    Event<bool> RvWatch;
    Event<> Next;

    DynamicLeaderboardSettingsModel settings;
    /// Only what belongs to the table in use need be there.
    Ref<quarn::DynamicLeaderboardScreen> dynamicLeaderboardScreen, leaguesDynamicLeaderboardScreen;
    Ref<Object> leaderboardUIGroup;
    Ref<LeagueLeaderboardView> leagueLeaderboardView;

    /// Books the climb and fills the screen. Returns the seconds that its count will take.
    float ShowDynamicLeaderboard(int score);
    Promise Play();
    void Hide(bool instantly);
    void HideRvButton();
    void OnNextClicked() { Next.Raise(); }

    const DynamicLeaderboardSettingsModel& GetSettings() const;
    const DynamicLeaderboardSettingsModel& Settings() const { return GetSettings(); }
    /// 1 or less once a climb has overshot the top.
    int GetCurrentRank() const;
    void SetCurrentRank(int rank);
    int GetCurrentScore() const { return std::max(CurrentScoreKey.Get(), 0); }
    void SetCurrentScore(int score);
    std::string LocalCountryCode() const { return prefs::GetString(CountryCodeKey); }
    bool IsLeague() const { return _isLeague; }
    /// At the top of the final league.
    bool IsNumberOne() const;
    Ref<quarn::DynamicLeaderboardScreen> GetLeaderboardScreen() const { return dynamicLeaderboardScreen; }
    Ref<quarn::DynamicLeaderboardScreen> DynamicLeaderboardScreen() const { return GetLeaderboardScreen(); }

private:
    /// Where the world's number one starts over.
    static constexpr int kRestartRank = 1500;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnMultiplierClick();
    void OnVideoEnded(bool watched);

    bool _isLeague = false;
};

} // namespace quarn
