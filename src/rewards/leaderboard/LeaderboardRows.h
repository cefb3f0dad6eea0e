#pragma once

#include "framework/Prelude.h"

namespace quarn {

/// What one row shows.
struct LeaderboardListItemModel {
    int rank = 0, score = 0;
    std::string name;
    Sprite flag, picture;
    Color nameBackgroundColor, backgroundColor, backgroundHighlightColor, pictureFrameColor;
};

/// One row of a table.
class LeaderboardListItemView : public Component {
public:
    Ref<Text> rankText, playerText, scoreText;
    Ref<Image> flagImage, backgroundImage;
    /// These three may be absent.
    Ref<Image> rankPanelImage, namePanelImage, leftImage;
    /// Needed only where the leagues show portraits.
    Ref<Object> pictureGroup;
    Ref<Image> pictureImage, pictureFrameImage, pictureFlagImage;
    int rank = 0;

    void UpdateView(const LeaderboardListItemModel& model, bool isPlayer);
    /// Fades to the model's highlight.
    void SetColor(const LeaderboardListItemModel& model, float duration);

private:
    void ShowPortrait(const LeaderboardListItemModel& model);
};

/// The player's own row.
class LeaderboardPlayerListItemView final : public LeaderboardListItemView {
public:
    /// May be absent. The row would leave the table and come back into it with these two triggers, which the
    /// climb does not use.
    Ref<Animator> animator;
    static constexpr std::string_view moveOutId = "moveOut", moveInId = "moveIn";

    /// Counts the rank and the score up; at the top of a league, the promotion follows.
    void RankUp(int positions, float time, int finalScore, int originalScore);
    void PlayComeOutOfBoard() {}
    void PlayInsertIntoBoard() {}

private:
    Routine AwaitPromotion(float seconds);
};

/// Counts a label up to a score.
void CountScore(Ref<Text> label, int from, int to, float seconds);

/// An endless list of a few rows, which are moved from one end to the other as it scrolls.
class DynamicLeaderboardContentView final : public Component {
public:
    using RowSource = std::function<LeaderboardListItemModel(int position)>;

    int itemCount = 7;
    /// Its root is a `LeaderboardListItemView`.
    Template itemTemplate;
    float spacing = 0;
    /// That of the bottom row.
    int position = 0;

    int TopItemPosition() const { return position - itemCount; }
    void Initialize(RowSource source, int topPosition);
    /// `onRankMoved` hears each frame how many whole rows have passed.
    Promise MoveUpPlaces(int places, float duration, Callback<int> onRankMoved);
    /// Opens a gap at the row nearest to a place in the world.
    Promise MakeRoomForPlayerPosition(Vec3 playerPosition);

private:
    void OnUpdate() override;
    void Reset();
    void Recycle(int direction);
    float Pitch() const { return rowHeight_ + spacing; }

    RowSource source_;
    /// From the top.
    std::vector<Ref<LeaderboardListItemView>> rows_;
    std::optional<Vec2> startPosition_;
    float rowHeight_ = 0;
    /// The height of the list at which the rows were last recycled.
    float settledY_ = 0;
};

} // namespace quarn
