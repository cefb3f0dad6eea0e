#pragma once

#include "framework/prefs/PreferencesKeys.h"
#include "rewards/leagues/LeagueData.h"

namespace quarn {

class LeagueRewardPanel;
class LeagueTab;

/// Knows the player's league and rank in it, and leads through a promotion.
class LeaguesManager final : public Component {
public:
    static constexpr PrefKey CurrentLeagueKey{"Zorvik_Leagues_CurrentLeague"};
    static constexpr PrefKey CurrentRankKey{"Zorvik_Leagues_CurrentRank"};
    static constexpr PrefKey LeagueMaxedKey{"Zorvik_Leagues_Maxed"};
    /// Like any index outside the list, this one stands for the player's league.
    static constexpr int kCurrent = -1;

    static inline Ref<LeaguesManager> Instance;

    /// Stands in for what is stored.
    bool debugMode = false;
    int debugLeague = 0, debugRank = 0;
    bool featureActivated = false;
    /// The lowest first. This and the screens are absent while the leagues are off.
    std::vector<LeagueData> leagues;
    Ref<LeagueTab> leagueTab;
    Ref<Object> LeaguesNewInfoPanel, rankUpPanel;
    Ref<LeagueRewardPanel> leagueRewardPanel;
    /// As the scene began.
    int currentLeague = 0;
    bool rankedUp = false;

    /// The index of the final league.
    int LEAGUES_COUNT() const { return int(leagues.size()) - 1; }
    int GetCurrentLeagueIndex() const;
    int CheckLeagueIndex(int i) const { return i >= 0 && i <= LEAGUES_COUNT() ? i : GetCurrentLeagueIndex(); }
    const LeagueData& GetLeagueData(int i) const { return leagues.at(CheckLeagueIndex(i)); }
    const LeagueData& CurrentLeagueData() const { return GetLeagueData(kCurrent); }
    const DynamicLeaderboardSettingsModel& GetLeagueLeaderboardSettings(int i) const {
        return GetLeagueData(i).leaderboardSettings;
    }
    int GetStartRank(int i) const { return GetLeagueLeaderboardSettings(i).GetRankStartPosition(); }
    std::string GetPlayersPercentage(int i, bool suffix) const;
    bool IsFinalLeague() const { return GetCurrentLeagueIndex() == LEAGUES_COUNT(); }
    bool IsLeaguesMaxed() const { return LeagueMaxedKey.Get() != 0; }
    int GetCurrentRank() const { return debugMode ? debugRank : CurrentRankKey.Get(GetStartRank(kCurrent)); }
    void SetCurrentRank(int rank) { CurrentRankKey.Set(rank); }

    bool abbreviateNumbers() const;
    bool useProfilePicture() const;
    int maxNameCharacters() const;

    void CheckForLeagueInit();
    void ToggleLeaguesInfoPanel(bool active);
    void CloseLeagueInfoPanel();
    void Tracking();

    /// Once a scene.
    void LeagueRankUp();
    void ShowRewardPanel();
    void ToggleRankUpPanel(bool active);

private:
    void OnCreate() override;
    void OnFirstFrame() override { CheckForLeagueInit(); }

    bool initDone = false;
};

} // namespace quarn
