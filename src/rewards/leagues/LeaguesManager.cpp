/*
 * Moves the player up the ladder of leagues and steers the screens around a promotion.
 * LeagueRankUp stores the new league before it shows the reward panel; when the rank-up panel is
 * closed later, ToggleRankUpPanel hands control to the leaderboard or the league tab.
 * GetCurrentLeagueIndex follows the stored key, while currentLeague keeps the value read at the
 * first init, so the two differ after a promotion.
 */
#include "rewards/leagues/LeaguesManager.h"

#include "framework/helpers/NumberText.h"
#include "framework/localization/Localization.h"
#include "framework/services/HapticController.h"
#include "framework/services/Tracking.h"
#include "rewards/leaderboard/DynamicLeaderboardController.h"
#include "rewards/leagues/LeaguePromotion.h"
#include "rewards/leagues/LeagueViews.h"

namespace quarn {

std::string LeagueData::ShownName() const {
    return Localized("LEAGUE_" + Strings::ToUpper(leagueName));
}

void LeaguesManager::OnCreate() {
    Instance = this;
    featureActivated = Remote::WyxLeagueConfig->Enabled;
}

void LeaguesManager::CheckForLeagueInit() {
    if (featureActivated && !std::exchange(initDone, true)) currentLeague = GetCurrentLeagueIndex();
}

int LeaguesManager::GetCurrentLeagueIndex() const {
    // The outer max comes last because an empty list makes LEAGUES_COUNT() -1, and the result must
    // still be 0. With six leagues a stored 9 gives 5.
    return std::max(std::min(debugMode ? debugLeague : CurrentLeagueKey.Get(), LEAGUES_COUNT()), 0);
}

std::string LeaguesManager::GetPlayersPercentage(int i, bool suffix) const {
    const int percentage = GetLeagueData(i).usersPercentage;
    return suffix ? Localized("LEAGUES_TOP_PLAYERS", percentage) : std::to_string(percentage);
}

bool LeaguesManager::abbreviateNumbers() const {
    return AbbreviatesNumbers();
}

bool LeaguesManager::useProfilePicture() const {
    return featureActivated && Remote::WyxLeagueConfig->UseProfilePicture;
}

int LeaguesManager::maxNameCharacters() const {
    return Remote::WyxLeagueConfig->MaxNameCharacters;
}

void LeaguesManager::ToggleLeaguesInfoPanel(bool active) {
    rankUpPanel->SetActive(false);
    LeaguesNewInfoPanel->SetActive(active);
}

void LeaguesManager::CloseLeagueInfoPanel() {
    LeaguesNewInfoPanel->SetActive(false);
    if (rankedUp) ShowRewardPanel();
}

void LeaguesManager::Tracking() {
    Track(Constants::Tracking::League::League, {{"name", CurrentLeagueData().leagueName}});
}

void LeaguesManager::LeagueRankUp() {
    if (std::exchange(rankedUp, true)) return;
    // This reads the stored league, so it must precede the write below; otherwise a step from 4 to
    // 5 of six leagues would already count as maxed.
    if (IsFinalLeague()) LeagueMaxedKey.Set(1);
    CurrentLeagueKey.Set(std::min(currentLeague + 1, LEAGUES_COUNT()));
    // With no stored rank, GetCurrentRank falls back to the start rank of the new league.
    CurrentRankKey.Delete();
    DynamicLeaderboardController::Instance()->Hide(true);
    ShowRewardPanel();
    Tracking();
}

void LeaguesManager::ShowRewardPanel() {
    // The key has already moved on, so a stored 3 shows league 2, the one just left. Once maxed,
    // the final league itself is shown.
    const int left = IsLeaguesMaxed() ? LEAGUES_COUNT() : std::max(GetCurrentLeagueIndex() - 1, 0);
    leagueRewardPanel->UpdateLeaguesRewardPanel(GetLeagueData(left));
}

void LeaguesManager::ToggleRankUpPanel(bool active) {
    DynamicLeaderboardController& board = *DynamicLeaderboardController::Instance();
    if (IsLeaguesMaxed()) return board.OnNextClicked();
    rankUpPanel->SetActive(active);
    HapticController::Instance()->DoHapticMedium();
    if (active) return;
    // Index 1 at this point means the player has just left the lowest league.
    GetCurrentLeagueIndex() == 1 ? leagueTab->AutoOpenInfo() : board.OnNextClicked();
}

} // namespace quarn
