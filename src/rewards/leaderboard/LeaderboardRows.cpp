/*
 * Fills the rows of a rank table, scrolls them as an endless list and counts the player's own row
 * up. The content view asks its row source for a model by position and hands it to a row, both
 * when the rows are made and when one changes ends. A tween moves the list, while the frame update
 * compares its height with settledY_ and recycles rows to catch up. Initialize has to come first,
 * as it stores the source and the start position that the other steps rely on.
 */
#include "rewards/leaderboard/LeaderboardRows.h"

#include "framework/helpers/NumberText.h"
#include "framework/timing/PromiseTools.h"
#include "rewards/leaderboard/DynamicLeaderboardController.h"
#include "rewards/leagues/LeaguesManager.h"

namespace quarn {
namespace {

const DynamicLeaderboardSettingsModel& Settings() {
    return DynamicLeaderboardController::Instance()->GetSettings();
}

std::string RankText(int rank) {
    return fmt::format("#{}", rank);
}

void PaintIfAny(Ref<Image> image, Color color) {
    if (image) image->color = color;
}

} // namespace

void CountScore(Ref<Text> label, int from, int to, float seconds) {
    tween::Value(label, 0.f, 1, seconds, [=](float t) {
        // The count starts one above the old score. When both scores are 50 it would start at 51,
        // and the min holds the label at 50.
        label->text = NumberText(std::min(RoundToInt(std::lerp(from + 1., double(to), double(t))), to));
    });
}

void LeaderboardListItemView::UpdateView(const LeaderboardListItemModel& model, bool isPlayer) {
    const LeaguesManager& leagues = *LeaguesManager::Instance;
    // The rank is also kept in the row, because RankUp later counts from it.
    rankText->text = RankText(rank = model.rank);
    playerText->text = model.name;
    scoreText->text = NumberText(model.score);
    flagImage->sprite = model.flag;
    backgroundImage->color = model.backgroundColor;

    const LeagueData* league = leagues.featureActivated ? &leagues.CurrentLeagueData() : nullptr;
    PaintIfAny(leftImage, league ? league->secondaryColor : model.nameBackgroundColor);
    PaintIfAny(namePanelImage, league ? league->primaryColor : model.nameBackgroundColor);
    PaintIfAny(rankPanelImage, model.nameBackgroundColor);
    // Positions above first place give a rank of 0 or less; such rows are hidden, except the
    // player's.
    object.SetActive(rank > 0 || isPlayer);
    if (leagues.useProfilePicture()) ShowPortrait(model);
}

void LeaderboardListItemView::ShowPortrait(const LeaderboardListItemModel& model) {
    for (const ObjectOf part :
         {ObjectOf(pictureGroup), ObjectOf(pictureFlagImage), ObjectOf(pictureFrameImage)})
        part->SetActive(true);
    pictureFrameImage->color = model.pictureFrameColor;
    pictureFlagImage->maskable = true;
    pictureFlagImage->sprite = model.flag;
    pictureImage->sprite = model.picture;
}

void LeaderboardListItemView::SetColor(const LeaderboardListItemModel& model, float duration) {
    tween::Tint(backgroundImage, model.backgroundHighlightColor, duration);
    for (const auto image : {leftImage, namePanelImage})
        if (image) tween::Tint(image, model.nameBackgroundColor, duration);
}

void LeaderboardPlayerListItemView::RankUp(int positions, float time, int finalScore, int originalScore) {
    // A climb from 12 by 11 places gives 1 and sets off the promotion, which waits for twice the
    // counting time and a second more.
    if (LeaguesManager::Instance->featureActivated && rank - positions <= 1)
        StartRoutine(AwaitPromotion(2 * time + 1));
    tween::Value(this, rank, rank - positions, time, [this](int counted) {
        rankText->text = RankText(std::clamp(counted + 1, 1, kWorldStartRank));
    });
    CountScore(scoreText, originalScore, finalScore, time);
}

Routine LeaderboardPlayerListItemView::AwaitPromotion(float seconds) {
    DynamicLeaderboardController::Instance()->HideRvButton();
    co_await wait::Seconds(seconds);
    LeaguesManager::Instance->LeagueRankUp();
}

void DynamicLeaderboardContentView::Initialize(RowSource source, int topPosition) {
    source_ = std::move(source);
    // Reset raises this before each row. With a top position of 10 and 7 rows it goes from 9 to
    // 16, so the top row is always TopItemPosition() + 1.
    position = topPosition - 1;
    // Noted the first time only, so that a later call returns the list to its first place and not
    // to where it has scrolled.
    if (!startPosition_) startPosition_ = object.AnchoredPosition();
    Reset();
}

void DynamicLeaderboardContentView::Reset() {
    object.SetAnchoredPosition(*startPosition_);
    settledY_ = startPosition_->y;
    for (const auto row : std::exchange(rows_, {})) row->object.Destroy();
    for (int i = 0; i < itemCount; ++i) {
        Object& row = Instantiate(itemTemplate, object);
        rowHeight_ = row.Size().y;
        row.SetAnchoredPosition({0, 1.5f * rowHeight_ - Pitch() * float(i)});
        rows_.emplace_back(row.Get<LeaderboardListItemView>())->UpdateView(source_(++position), false);
    }
}

void DynamicLeaderboardContentView::OnUpdate() {
    // With a pitch of 0 the loop below would never end, as settledY_ would not move.
    if (rows_.empty() || Pitch() <= 0) return;
    // One frame may pass several rows. At a pitch of 100, a move of 250 recycles two rows and
    // leaves 50 for later.
    while (std::abs(object.AnchoredPosition().y - settledY_) > Pitch())
        Recycle(object.AnchoredPosition().y > settledY_ ? 1 : -1);
}

// As the list moves up, its top row goes to the bottom; and the other way round.
void DynamicLeaderboardContentView::Recycle(int direction) {
    const bool movesUp = direction > 0;
    settledY_ += float(direction) * Pitch();
    position += direction;
    // Keeps rows_ in order from the top, which the choice of row below and
    // MakeRoomForPlayerPosition depend on.
    std::ranges::rotate(rows_, movesUp ? rows_.begin() + 1 : rows_.end() - 1);
    LeaderboardListItemView& row = *(movesUp ? rows_.back() : rows_.front());
    row.object.SetAnchoredPosition(row.object.AnchoredPosition() -
                                   Vec2{0, float(direction * itemCount) * Pitch()});
    // The position has already been moved on, so it names the new bottom row, and the new top row
    // follows from it.
    row.UpdateView(source_(movesUp ? position : TopItemPosition() + 1), false);
}

Promise DynamicLeaderboardContentView::MoveUpPlaces(int places, float duration, Callback<int> onRankMoved) {
    const auto scroll = [=, this, start = object.AnchoredPosition()](float share) {
        const float rows = share * float(places);
        object.SetAnchoredPosition(start - Vec2{0, rows * Pitch()});
        onRankMoved(int(rows));
    };
    // The closing scroll(1) puts the list exactly on a whole number of rows and reports the full
    // count of places, whatever the last frame gave.
    return Tweens::GetPromise(
        tween::Value(this, 0.f, 1, duration, scroll).Eased(Settings().scrollCurve).OnComplete(this, [scroll] {
            scroll(1);
        }));
}

Promise DynamicLeaderboardContentView::MakeRoomForPlayerPosition(Vec3 playerPosition) {
    const float seconds = Settings().placePlayerDuration;
    const auto nearest = std::ranges::min_element(
        rows_, {}, [&](auto row) { return glm::distance(row->object.Position(), playerPosition); });
    // The nearest row and those below it slide down, and each asks the source again for its own
    // position: with the bottom at 16 and 7 rows, index 2 asks for 12. Without rows the loop does
    // nothing.
    for (int i = int(nearest - rows_.begin()); i < std::ssize(rows_); ++i) {
        tween::AnchorMoveY(rows_[i], -(Pitch() + spacing), seconds).Relative();
        rows_[i]->UpdateView(source_(i + TopItemPosition() + 1), false);
    }
    return PromiseTools::Duration(seconds, true);
}

} // namespace quarn
