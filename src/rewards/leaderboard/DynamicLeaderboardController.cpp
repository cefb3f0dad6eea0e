/*
 * Keeps the player's rank and score and hands each climb to the screen. Whether leagues are on is
 * read once, in OnCreate, and decides the screen, the settings and where the rank is stored; the
 * score has one key for both. ShowDynamicLeaderboard saves the result before anything moves, and
 * Play then animates it.
 */
#include "rewards/leaderboard/DynamicLeaderboardController.h"

#include "framework/config/RemoteConfigsLoader.h"
#include "meta/profiles/CountryCodeProvider.h"
#include "rewards/leaderboard/DynamicLeaderboardScreen.h"
#include "rewards/leagues/LeagueViews.h"
#include "rewards/leagues/LeaguesManager.h"

namespace quarn {

void DynamicLeaderboardController::OnCreate() {
    _isLeague = Remote::WyxLeagueConfig->Enabled;
    if (_isLeague) dynamicLeaderboardScreen = leaguesDynamicLeaderboardScreen;
    dynamicLeaderboardScreen->MultiplierClick.Add(this, &DynamicLeaderboardController::OnMultiplierClick);
    dynamicLeaderboardScreen->Finish.Add(this, &DynamicLeaderboardController::OnNextClicked);
}

void DynamicLeaderboardController::OnFirstFrame() {
    CountryCodeProvider::StoreIfUnknown();
    // A player who has finished the table starts again at the next load: at the league's start
    // rank, or at 1500 in the world's table.
    if (IsNumberOne())
        SetCurrentRank(LeaguesManager::Instance->GetStartRank(LeaguesManager::kCurrent));
    else if (!_isLeague && GetCurrentRank() <= 1)
        SetCurrentRank(kRestartRank);
}

float DynamicLeaderboardController::ShowDynamicLeaderboard(int score) {
    const int total = SaturatingAdd(GetCurrentScore(), score), current = GetCurrentRank();
    const Int2 range = GetSettings().scrollRanksMinMax;
    // With TestProgress the climb equals the current rank, which always lands on rank 1.
    const int ranks =
        _isLeague && Remote::WyxLeagueConfig->TestProgress ? current : random::Range(range.x, range.y);
    // The starting rank counts as one of those climbed: from 100, a climb of 30 ends at 71. From
    // 5, a climb of 20 gives -14, which is stored as it is. The sum is done in double so that it
    // cannot overflow an int.
    SetCurrentRank(Saturate(double(current) - ranks + 1));
    SetCurrentScore(total);

    if (_isLeague) {
        leaderboardUIGroup->SetActive(false); // so that its animations start over
        leaderboardUIGroup->SetActive(true);
    }
    // Takes the rank from before the climb but the total from after it. The screen works out the
    // other end of each.
    dynamicLeaderboardScreen->Show(true, current, ranks, kClimbSeconds, score, total);
    Tarnmoss().TrackCustomEvent({"World Leaderboard Open"});
    return kClimbSeconds;
}

Promise DynamicLeaderboardController::Play() {
    return dynamicLeaderboardScreen->Play();
}

void DynamicLeaderboardController::Hide(bool) {
    dynamicLeaderboardScreen->Show(false, 0, 0, 0, 0, 0);
    if (_isLeague) leaderboardUIGroup->SetActive(false);
}

void DynamicLeaderboardController::HideRvButton() {
    dynamicLeaderboardScreen->KillButtons();
}

const DynamicLeaderboardSettingsModel& DynamicLeaderboardController::GetSettings() const {
    return _isLeague ? LeaguesManager::Instance->GetLeagueLeaderboardSettings(LeaguesManager::kCurrent)
                     : settings;
}

int DynamicLeaderboardController::GetCurrentRank() const {
    return _isLeague ? LeaguesManager::Instance->GetCurrentRank() : CurrentRankKey.Get(kWorldStartRank);
}

void DynamicLeaderboardController::SetCurrentRank(int rank) {
    _isLeague ? LeaguesManager::Instance->SetCurrentRank(rank) : CurrentRankKey.Set(rank);
    prefs::Save();
}

void DynamicLeaderboardController::SetCurrentScore(int score) {
    CurrentScoreKey.Set(score);
    prefs::Save();
}

bool DynamicLeaderboardController::IsNumberOne() const {
    return _isLeague && LeaguesManager::Instance->IsFinalLeague() && GetCurrentRank() < 2;
}

void DynamicLeaderboardController::OnMultiplierClick() {
    Tarnmoss().ShowRewardedVideo({this, &DynamicLeaderboardController::OnVideoEnded}, RvTag);
}

void DynamicLeaderboardController::OnVideoEnded(bool watched) {
    // The buttons go whether or not the video was watched; listeners learn which from the event.
    dynamicLeaderboardScreen->HideButtons();
    RvWatch.Raise(watched);
    if (_isLeague) leagueLeaderboardView->HighlightArrowsAnim();
}

} // namespace quarn
