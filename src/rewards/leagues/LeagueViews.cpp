/*
 * Shows the player's league on the info tab, its slots, the leaderboard and the navigation bar.
 * These views keep little of their own: when activated or on their first frame they read the
 * current league from LeaguesManager and set their pictures, colours and heights from it. The tab
 * can be opened by hand, which holds back the game and the race popup until it is closed, or open
 * itself for a moment after a game and then move the leaderboard on.
 */
#include "rewards/leagues/LeagueViews.h"

#include "framework/config/RemoteConfigsLoader.h"
#include "framework/services/AdPlacements.h"
#include "gameplay/ball/mc.h"
#include "meta/race/RaceModeManager.h"
#include "rewards/leaderboard/DynamicLeaderboardController.h"
#include "rewards/leagues/LeaguesManager.h"
#include "ui/screens/navbar/NavBarManager.h"

namespace quarn {
namespace {

constexpr float kAutoOpenSeconds = 2.5f;

LeaguesManager& Leagues() {
    return *LeaguesManager::Instance;
}

float CurrentHeight() {
    return LeagueTab::kPositions.at(Leagues().GetCurrentLeagueIndex());
}

} // namespace

// Takes half a second to reach the peak and half a second to come to rest. The sequence is
// returned so that callers can hang a callback on its end or, at 0.5 seconds, on its peak.
Sequence Swell(ObjectOf target, float peak, float rest) {
    return tween::Sequence(target.Get())
        .Append(tween::Scale(target, peak, 0.5f).Eased(Ease::InQuad))
        .Append(tween::Scale(target, rest, 0.5f));
}

LeagueTab::LeagueTab() : useCTAInfoScreen(Remote::WyxLeagueConfig->UseCTAInfoScreen) {}

// Null when there is no LeaguesManager, so callers have to check.
Ref<LeagueTab> LeagueTab::OfScene() {
    return LeaguesManager::Instance ? Leagues().leagueTab : nullptr;
}

void LeagueTab::OnEnable() {
    if (!LeaguesManager::Instance) return;
    RefreshPercentage();
    for (const auto marker : {HighlightMask, AvatarIndicator})
        if (marker) marker->SetLocalPosition({0, CurrentHeight(), 0});
}

void LeagueTab::RefreshPercentage() {
    playersPercentageText->text = Leagues().GetPlayersPercentage(LeaguesManager::kCurrent, true);
}

void LeagueTab::OpenLeagueTab() {
    ToggleInfoTab(leagueTabOpen = true);
    mc::Instance()->isGameStarted = false;
    // Or-ed in, so that opening the tab again while the popup is already aside does not forget
    // that it has to come back.
    wasRacePopupOpen |= PutRaceInvitationAside();
    if (const auto bar = NavBarManager::Instance()) bar->SetFocusOn(NavBarButtonType::League, true);
    AllowNativeAd(false);
}

void LeagueTab::CloseLeagueTab(bool) {
    Leagues().ToggleLeaguesInfoPanel(false);
    mc::Instance()->isGameStarted = true;
    ToggleInfoTab(leagueTabOpen = false);
    if (const auto bar = NavBarManager::Instance()) bar->SetAllButtonUnfocus();
    AllowNativeAd(true);
    // The flag is cleared as it is read, so the popup returns once for each time it was put aside.
    if (std::exchange(wasRacePopupOpen, false)) RaceModeManager::Instance()->ShowStartPopup();
}

Routine LeagueTab::AutoOpenInfoRoutine() {
    ToggleInfoTab(true);
    (useCTAInfoScreen ? closeButtonCTA : closeButtonAdapted)->SetActive(false);
    // With the call-to-action screen the percentage is renewed at the end of the animation;
    // otherwise at once.
    useCTAInfoScreen ? OnRankUp() : RefreshPercentage();
    // The climb takes 1 second and the swell after it 1 more, so both are over before the tab
    // closes at 2.5.
    co_await wait::Seconds(kAutoOpenSeconds);
    ToggleInfoTab(false);
    DynamicLeaderboardController::Instance()->OnNextClicked();
}

void LeagueTab::OnRankUp() {
    // Keeps the tween of the last marker present. Both markers take the same time, so the sequence
    // after them starts once.
    Tween climb;
    for (const auto marker : {HighlightMask, AvatarIndicator})
        if (marker) climb = tween::LocalMoveY(marker, CurrentHeight(), 1).Eased(Ease::InBack);
    climb.OnComplete(this, [this] { DOTAnimateSequence(); });
}

void LeagueTab::DOTAnimateSequence() {
    audio::Play("chime");
    Swell(leagueIconObjects[Leagues().GetCurrentLeagueIndex()], 1.125f);
    // The text goes to half size first, and the new percentage is put in when it has come to rest.
    Swell(playersPercentageText, 0.5f, kPercentageScale).OnComplete(this, [this] { RefreshPercentage(); });
}

void LeagueInfoSlot::OnEnable() {
    if (!Leagues().featureActivated) return;
    const LeagueData& league = Leagues().GetLeagueData(slotID);
    const ChestRewardData& chest = league.chestRewardData;
    const int current = Leagues().GetCurrentLeagueIndex();
    nameText->text = league.ShownName();
    percentageText->text = Leagues().GetPlayersPercentage(slotID, false);
    trophyImage->sprite = league.trophy;
    // Leagues already left show an open chest: with the current league at 2, slots 0 and 1 are
    // open.
    chestImage->sprite = slotID < current ? chest.chest2dOpen : chest.chest2dClosed;
    RaysChest->color = RaysTrophy->color = slotLightBg->color = league.slotLightColor;
    slotDarkBg->color = league.slotDarkColor;
    raysGroup->SetActive(slotID == current);
    // The slot may have been enlarged, or be halfway there, from an earlier activation. Starting
    // from the original scale keeps it from growing each time and lets a slot that is no longer
    // current shrink back.
    tween::Kill(object);
    object.SetLocalScale(originalScale);
    if (slotID != current) return;

    // The panel and the banner are shared by the slots, so only the current one writes to them.
    leaguesSumUpPanel->gems->sprite = league.gems;
    tween::Scale(object, originalScale * selectedScale, 0.5f).Delay(0.5f);
    if (highlightBanner) tween::LocalMoveY(highlightBanner, object.LocalPosition().y, 0.5f);
}

void LeagueLeaderboardView::OnFirstFrame() {
    if (!Leagues().featureActivated) return;
    const LeagueData& league = Leagues().CurrentLeagueData();
    nameText->text = league.ShownName();
    nameText->color = gemParticles->color = league.secondaryColor;
    nameText->style.outlineColor = Color::Hex(0xFF8000);
    trophy->sprite = league.trophy;
    gems->sprite = league.gems;
    HighlightArrowsAnim();
}

void LeagueLeaderboardView::HighlightArrowsAnim() {
    tween::Kill(highlightArrows);
    // The arrows start with no width, open after 1 second, stand from 1.25 to 4 and then close
    // again.
    highlightArrows->SetLocalScale({0, 1, 1});
    tween::ScaleX(highlightArrows, 1, 0.25f).Delay(1);
    tween::ScaleX(highlightArrows, 0, 0.25f).Delay(4);
}

void LeagueNavbarNotif::OnFirstFrame() {
    button->onClick.Add(this, [this] { object.SetActive(false); });
    // Past the last league with a badge the notice is hidden from the start; up to it, a press on
    // the button hides it.
    if (LeaguesManager::CurrentLeagueKey.Get() > kLastLeagueWithBadge) object.SetActive(false);
}

} // namespace quarn
