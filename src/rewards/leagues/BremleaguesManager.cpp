/*
 * Fills a panel of leagues and plays the player's move up to the next one. Fill puts badges,
 * indicators and texts into a resting state, which the animation uses as its starting picture. The
 * indicators then rise by one step, and the celebration follows when they arrive.
 */
#include "rewards/leagues/BremleaguesManager.h"

#include "framework/helpers/Collections.h"
#include "rewards/leagues/LeagueViews.h"

namespace quarn {
namespace {

constexpr float kSwollen = 1.125f;

} // namespace

Color BremleaguesManager::GetLeagueColor(int LeagueIndex) const {
    return Collections::GetClamped(LeaguesColors, LeagueIndex);
}

Sprite BremleaguesManager::GetLeagueIcon(int LeagueIndex) const {
    return Collections::GetClamped(LeaguesIcons, LeagueIndex);
}

std::string BremleaguesManager::GetLeagueName(int LeagueIndex, bool WithSuffix) {
    return fmt::format("{0}{1}", LeaguesNames[std::clamp(LeagueIndex, 0, LEAGUES_COUNT - 1)],
                       WithSuffix ? " League" : "");
}

void BremleaguesManager::ToggleLeaguesInfoPanel(bool IsActive) {
    if (IsActive) UpdateLeaguesInfoPanel();
    LeaguesInfoPanel->SetActive(IsActive);
}

void BremleaguesManager::Fill(int league, int highestUnlocked) {
    ShowShare(league);
    // With league 2 and highest unlocked 3, the unlock badges show from index 4 on and the check
    // badges at 0 and 1.
    for (int i = 0; const auto badge : UnlockBadges) badge->SetActive(i++ > highestUnlocked);
    for (int i = 0; const auto badge : CheckBadges) badge->SetActive(i++ < league);
    for (const auto indicator : {HighlightIndicator, InfoAvatarIndicator})
        indicator->SetLocalPosition(kUp * float(league * AVATAR_INDICATOR_STEP));
    InfoXPLevelText->text = "10";
}

void BremleaguesManager::ShowShare(int league) {
    PercentageText->text =
        fmt::format(fmt::runtime(TOP_PLAYERS_DESCRIPTION_STRING), TopPlayersPercentages[league]);
}

void BremleaguesManager::AnimateLeaguesInfoPanel(int reached) {
    // Keeps both reached and reached - 1 within the tables: 0 becomes 1, and 9 becomes 5.
    reached = std::clamp(reached, 1, LEAGUES_COUNT - 1);
    Fill(reached - 1, reached);
    const auto raise = [=](Ref<Object> indicator) {
        return tween::LocalMoveY(indicator, float(reached * AVATAR_INDICATOR_STEP), 1).Eased(Ease::InBack);
    };
    raise(HighlightIndicator);
    // Both indicators take the same second, so one callback is enough, and the celebration runs
    // once.
    raise(InfoAvatarIndicator).OnComplete(this, [=, this] { Celebrate(reached); });
}

void BremleaguesManager::Celebrate(int reached) {
    Swell(LeagueIcons[reached], kSwollen);
    const Ref<Object> check = CheckBadges[reached - 1];
    check->SetActive(true);
    check->SetLocalScale(0);
    tween::Scale(check, 1, 1);
    // Half a second in, the text is at its largest, and the new share replaces the old one there.
    Swell(PercentageText, kSwollen).InsertCallback(0.5f, [=, this] { ShowShare(reached); });
}

} // namespace quarn
