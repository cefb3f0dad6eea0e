/*
 * Plays a climb with a fixed set of rows. Show stops what the last showing left running, fills the
 * strip around the starting rank and readies the buttons. Play then flies the added score into the
 * total, refills the strip for the final rank and scrolls it in repeated passes. Rows are worked
 * out from their distance to the starting rank, so `startPosition`, `ranks`, `totalScore` and
 * `randomSpacing` must be set before any row is filled. The buttons come in on their own timers.
 */
#include "rewards/leaderboard/DynamicLeaderboardScreen.h"

#include "framework/helpers/Collections.h"
#include "framework/helpers/NumberText.h"
#include "framework/localization/Localization.h"
#include "framework/services/HapticController.h"
#include "framework/services/VideoButtons.h"
#include "gameplay/flow/GameManager.h"
#include "meta/profiles/PlayerProfileGenerator.h"
#include "rewards/leaderboard/DynamicLeaderboardController.h"
#include "rewards/leagues/LeaguesManager.h"

namespace quarn {
namespace {

using Controller = DynamicLeaderboardController;

constexpr int kProfiles = 18;
/// The offset of the rows once the climb has begun, and what brings it back to the ranks climbed.
constexpr int kClimbOffset = 135, kClimbCorrection = 152;
constexpr int kScrollPasses = 10, kClimbBeats = 5;
constexpr float kStepSeconds = 0.6f, kBeatSeconds = 0.4f;

Controller& Board() {
    return *Controller::Instance();
}

AbstractAnimationView& ViewOf(ObjectOf button) {
    return *button->GetInParent<AbstractAnimationView>();
}

Color Raised(Color color, float saturation, float value = 0) {
    return Color::FromHsv(color.ToHsv() + Vec3{0, saturation, value});
}

void Paint(LeaderboardListItemModel& row) {
    const DynamicLeaderboardSettingsModel& settings = Board().GetSettings();
    if (Board().IsLeague()) {
        const LeagueData& league = LeaguesManager::Instance->CurrentLeagueData();
        row.nameBackgroundColor = row.backgroundColor = league.primaryColor;
        row.backgroundHighlightColor =
            Raised(settings.leagueHighlightColor, settings.backgroundColorSaturationAdd);
        row.pictureFrameColor = league.pictureFrameColor;
    } else {
        // Colours change every `leagueCount` ranks: with 100, rank 250 falls in band 2. A count of
        // 0 would divide by zero, so it puts every row in band 0.
        const int band = settings.leagueCount == 0 ? 0 : row.rank / settings.leagueCount;
        row.nameBackgroundColor = Collections::GetLooped(settings.leagueColors, band);
        row.backgroundColor = row.backgroundHighlightColor =
            Raised(row.nameBackgroundColor, settings.backgroundColorSaturationAdd);
        row.pictureFrameColor = kWhite;
    }
}

/// Measuring a picture reads its file. One a frame, so that no frame of the scroll has to read them all.
Routine ReadPicturesAhead(std::vector<ProfilePtr> profiles) {
    for (const ProfilePtr& profile : profiles) {
        co_await wait::NextFrame();
        profile->Flag().Size();
        if (LeaguesManager::Instance->useProfilePicture()) profile->Picture.Size();
    }
}

// A tween may belong to a component or to an object. Both are brought down to the object, so that
// one test of scene and parents serves for either.
Ref<Object> ObjectBehind(Owner owner) {
    const auto component = owner.As<Component>();
    return component ? Ref<Object>{component->object} : owner.As<Object>();
}

} // namespace

void DynamicLeaderboardScreen::OnFirstFrame() {
    multiplierButton->Button()->onClick.Add(this, &DynamicLeaderboardScreen::OnMultiplierClick);
    noThanksButton->onClick.Add(this, &DynamicLeaderboardScreen::OnNextClicked);
}

void DynamicLeaderboardScreen::Show(bool show, int currentRank, int ranksClimbed, float, int addedScore,
                                    int newTotalScore) {
    // Hiding passes a score of 0 and so leaves the tweens alone; only a showing that adds points
    // clears them.
    if (addedScore > 0) StopAttemptTweens();
    StopAllRoutines();
    // Otherwise a deadline from the last showing could bring the button in during this one.
    noThanksTime_.reset();
    plusScoreText->object.SetLocalPosition(plusSocket->LocalPosition());
    shiny->SetEnabled(false);
    if (!show) return object.SetActive(false);

    // A climb is shown only as far as the top, so that the rows under it still read in order.
    startPosition = std::clamp(currentRank, 1, kWorldStartRank);
    // From rank 10, a climb of 30 is cut to 10 and ends at 10 - 10 + 1, rank 1. The least is 1,
    // which leaves the player in place.
    ranks = std::clamp(ranksClimbed, 1, startPosition);
    totalScore = newTotalScore;
    score = addedScore;
    randomSpacing = random::Range(0, 4);
    // Drawn once and kept, so later showings reuse the same people.
    if (playerProfiles.empty()) playerProfiles = PlayerProfileGenerator::GetRandomProfiles(kProfiles);

    plusScoreText->SetEnabled(score > 0);
    plusScoreText->text = "+" + NumberText(score);
    plusScoreText->color.a = 1;
    // Starts from the old total. Climb counts it up to the new one.
    totalScoreText->text = NumberText(totalScore - score);
    content->SetLocalPosition(from->LocalPosition());
    UpdatePlayerListItem();
    object.SetActive(true);
    StartRoutine(ReadPicturesAhead(playerProfiles));
    PrepareButtons();
    startPosition < 2 ? ShowAtTop() : SetRanks(0);
    animationSequenceController.Initialize(object)->Play();
}

// All stops in the tower, and all that an earlier showing began. The rest of the interface and the other
// scenes are left to finish: a banner, a fade or a pulse that stopped half-way would never start again.
void DynamicLeaderboardScreen::StopAttemptTweens() {
    // Picks tweens in this scene that are either under this screen or outside any canvas.
    tween::KillWhere([this](Owner owner) {
        const Ref<Object> animated = ObjectBehind(owner);
        if (!animated || animated->SceneName() != object.SceneName()) return false;
        return animated->IsUnder(object) || !animated->GetInParent<Canvas>();
    });
    // A punch killed half-way would leave the text at the wrong size.
    totalScoreText->object.SetLocalScale(1);
}

void DynamicLeaderboardScreen::PrepareButtons() {
    // Stays false once KillButtons has run, so later showings leave the buttons alone too.
    if (!showNoThanks) return;
    ViewOf(noThanksButton).Rewind(true);
    if (score <= 0) return;
    ViewOf(multiplierButton).Rewind(true);
    Tarnmoss().OnRewardedVideoButtonShown(Controller::RvTag);
}

void DynamicLeaderboardScreen::ShowAtTop() {
    SetRanks(kClimbOffset);
    content->SetLocalPosition(contentRank1->LocalPosition());
    playerListItem->object.SetPosition(playerItemRank1->Position());
}

LeaderboardListItemModel DynamicLeaderboardScreen::GetListItem(int index) const {
    const int diff = startPosition - index;
    // Scores are set against the player's new total, and the lead is zero at `ranks - 1`, where
    // the player ends. With a spacing of 2, the row just above that place has 3 points more and
    // the row just below it 3 fewer. Past the top, a row gets one point less than the player.
    const int lead = diff < 2 ? -1 : index == 0 ? 0 : (randomSpacing + 1) * (index - ranks + 1);
    // Chosen by rank, so a rank keeps the same person when the strip is refilled. The difference
    // is negative for rows past the top, hence the absolute value.
    const ProfilePtr profile = Collections::GetLooped(playerProfiles, std::abs(diff));
    LeaderboardListItemModel row{
        .rank = std::max(diff, 2),
        .score = std::max(SaturatingAdd(totalScore, lead), 0),
        .name = Strings::Left(profile->Name, LeaguesManager::Instance->maxNameCharacters()),
        .flag = profile->Flag(),
        .picture = profile->Picture};
    Paint(row);
    return row;
}

void DynamicLeaderboardScreen::SetRanks(int offset) {
    // The index of the top slot. With 18 rows, offset 0 gives 17, which puts index 0, the player's
    // start, at slot 17. The climb offset gives 18 + 135 + ranks - 152, or ranks + 1, which puts
    // the player's end at slot 2. From rank 1000 with 30 climbed, slots 0 and 1 show 969 and 970,
    // the gap stands for 971, and slot 3 shows 972.
    const int topIndex = int(items.size()) + (offset == 0 ? -1 : offset + ranks - kClimbCorrection);
    for (int slot = 0; const auto item : items) {
        // Skips the gap's number without using up a row, so the ranks on either side of the player
        // leave room for the player's own.
        if (slot == kEndGap || slot == kStartGap) ++slot;
        item->UpdateView(GetListItem(topIndex - slot++), false);
    }
}

void DynamicLeaderboardScreen::UpdatePlayerListItem() {
    const std::string code = Board().LocalCountryCode();
    const ProfilePtr profile =
        PlayerProfileGenerator::GetProfile(Localized("RACE_YOU"), code.empty() ? "FR" : code);
    const float boost = Board().GetSettings().playerColorSaturationAdd;
    // Taken for its colours; the rank, score and identity are replaced below.
    LeaderboardListItemModel row = GetListItem(0);
    row.rank = startPosition;
    row.score = totalScore;
    row.name = profile->Name;
    row.flag = profile->Flag();
    row.picture = profile->Picture;
    row.nameBackgroundColor = Raised(row.nameBackgroundColor, boost, boost);
    playerListItem->UpdateView(row, true);
}

Promise DynamicLeaderboardScreen::Play() {
    const Promise started;
    StartRoutine(Perform(started));
    return started;
}

Routine DynamicLeaderboardScreen::Perform(Promise started) {
    co_await wait::Seconds(kStepSeconds);
    // Of the 0.6 seconds of flight, the fade takes 0.2 to 0.5 and the punch 0.4 to 0.6, so the
    // text is gone just before it lands.
    tween::LocalMove(plusScoreText, totalScoreText->object.LocalPosition(), kStepSeconds).Eased(Ease::InBack);
    // It melts into the total as it reaches it, rather than lie over its digits.
    tween::Fade(plusScoreText, 0, kStepSeconds / 2).Delay(kStepSeconds / 3);
    tween::PunchScale(totalScoreText, Vec3{0.1f}, 0.2f).Delay(kBeatSeconds);
    co_await wait::Seconds(kStepSeconds);

    StartRoutine(OfferButtons());
    Climb();
    // Resolves 1.2 seconds after Play, as the climb starts and not when it ends.
    started.Resolve();
    // Five beats of 0.4 seconds fill the 2 seconds of the climb, and the last argument of the tick
    // rises from 1 to 1.5.
    for (int beat = 0; beat < kClimbBeats; ++beat) {
        audio::Play("tick", 1, 1 + 0.125f * float(beat));
        co_await wait::Seconds(kBeatSeconds);
        HapticController::Instance()->DoHapticMedium();
    }
}

Routine DynamicLeaderboardScreen::OfferButtons() {
    co_await wait::Seconds(Board().GetSettings().showMultiplierDelay);
    if (showNoThanks && score > 0 && !Board().IsNumberOne()) ViewOf(multiplierButton).Play();
    // A deadline checked in OnUpdate, rather than a wait, so that a tap on the multiplier can
    // cancel it.
    noThanksTime_ = time::Now() + Board().GetSettings().showNoThanksDelay;
}

void DynamicLeaderboardScreen::OnUpdate() {
    if (!showNoThanks || !noThanksTime_ || time::Now() < *noThanksTime_) return;
    // Cleared first, so the button is played in once and not on every frame.
    noThanksTime_.reset();
    ViewOf(noThanksButton).Play();
}

void DynamicLeaderboardScreen::Climb() {
    constexpr float kSeconds = Controller::kClimbSeconds;
    plusScoreText->SetEnabled(false);
    CountScore(totalScoreText, totalScore - score, totalScore, kSeconds);
    // The rows are swapped for those of the final rank before the strip moves, so that the scroll
    // ends on the right neighbours.
    SetRanks(kClimbOffset);
    // A player already at the top has nowhere to scroll to, so only the score counts up. At the
    // end of a climb to the top, the player's row moves as well as the strip.
    if (startPosition >= 2) {
        const bool reachesTop = startPosition - ranks < 2;
        Scroll(reachesTop ? contentRank2 : to, !reachesTop);
        if (reachesTop) tween::Move(playerListItem, playerItemRank1->Position(), kSeconds);
    }
    playerListItem->SetColor(GetListItem(kClimbOffset), kSeconds);
    playerListItem->RankUp(ranks, kSeconds, totalScore, totalScore - score);
}

void DynamicLeaderboardScreen::Scroll(Ref<Object> goal, bool endsHeavily) {
    audio::Play("whoosh");
    // Ten passes of 0.2 seconds over the same rows, which is how a short strip can stand for a
    // climb of any length.
    tween::LocalMove(content, goal->LocalPosition(), Controller::kClimbSeconds / kScrollPasses)
        .Eased(Ease::Linear)
        .Loops(kScrollPasses)
        .OnComplete(this, [=, this] {
            confettiParticles->object.SetActive(true);
            confettiParticles->Play();
            shiny->SetEnabled(true);
            shiny->Play();
            audio::Play(endsHeavily ? "chime" : "fanfare");
            if (endsHeavily) HapticController::Instance()->DoHapticHeavy();
        });
}

void DynamicLeaderboardScreen::KillButtons() {
    showNoThanks = false;
    for (const Ref<AbstractAnimationView> view : {&ViewOf(multiplierButton), &ViewOf(noThanksButton)}) {
        tween::Kill(view);
        view->object.SetActive(false);
    }
}

void DynamicLeaderboardScreen::HideButtons() {
    for (const Ref<AbstractAnimationView> view : {&ViewOf(multiplierButton), &ViewOf(noThanksButton)}) {
        // Killed before the rewind, since a tween still running would move the view on again.
        tween::Kill(view);
        view->Rewind();
    }
}

void DynamicLeaderboardScreen::SetRvButtonText(std::string text) {
    multiplierButton->SetText(std::move(text));
}

void DynamicLeaderboardScreen::OnPlayerRankMoved(int) {
    HapticController::Instance()->DoHapticMedium();
    log::Info("HapticRank");
}

void DynamicLeaderboardScreen::OnMultiplierClick() {
    // Keeps the way on from appearing after the player has chosen the video.
    noThanksTime_.reset();
    MultiplierClick.Raise();
}

void DynamicLeaderboardScreen::OnNextClicked() {
    // Set before the event, so that whoever handles it already sees the flag.
    GameManager::Instance()->isFromWorldLeaderboard = true;
    Finish.Raise();
}

} // namespace quarn
