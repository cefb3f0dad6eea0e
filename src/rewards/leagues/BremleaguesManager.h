#pragma once

#include "framework/Prelude.h"

namespace quarn {

/// The earlier form of the league panel, with six fixed leagues. Only the gallery opens it.
class BremleaguesManager final : public Component {
public:
    static constexpr int LEAGUES_COUNT = 6, MAXIMUM_LEVEL = 50, AVATAR_INDICATOR_STEP = 196;
    static constexpr std::array LeaguesNames{"Bronze", "Silver", "Gold", "Emerald", "Ruby", "Diamond"};
    static constexpr std::array TopPlayersPercentages{90, 80, 75, 50, 25, 10};
    static constexpr const char* TOP_PLAYERS_DESCRIPTION_STRING = "Top {0}% Players";

    static inline Ref<BremleaguesManager> Instance;

    std::vector<Color> LeaguesColors;
    std::vector<Sprite> LeaguesIcons;
    Ref<Object> LeaguesInfoPanel;
    Ref<Text> PercentageText, InfoXPLevelText;
    std::vector<Ref<Object>> LeagueIcons, UnlockBadges, CheckBadges;
    Ref<Object> HighlightIndicator, InfoAvatarIndicator;

    /// An index past the end gives the last league.
    Color GetLeagueColor(int LeagueIndex) const;
    Sprite GetLeagueIcon(int LeagueIndex) const;
    static std::string GetLeagueName(int LeagueIndex, bool WithSuffix);

    void ToggleLeaguesInfoPanel(bool IsActive);
    void UpdateLeaguesInfoPanel() { Fill(0, 0); }
    /// Plays the promotion to this league, which is the second or higher.
    void AnimateLeaguesInfoPanel(int reached);

private:
    void Fill(int league, int highestUnlocked);
    void ShowShare(int league);
    void Celebrate(int reached);
};

} // namespace quarn
