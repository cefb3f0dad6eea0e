#pragma once

#include "meta/profiles/PlayerProfile.h"
#include "rewards/leaderboard/LeaderboardRows.h"
#include "ui/kit/views/AnimationViews.h"

namespace quarn {

class RvButton;

/// Shows a climb. The player's row stands still while a strip of invented rows races past it: the strip has a
/// gap near its bottom, where the player starts, and one near its top, where the player ends.
class DynamicLeaderboardScreen final : public Component {
public:
    /// The strip's slots, from the top; all but the two gaps hold a row.
    static constexpr int kSlots = 20, kEndGap = 2, kStartGap = 17;

    Event<> MultiplierClick, Finish;

    Ref<Object> content;
    /// Places for `content`: the two gaps at the player's row, and for a player who is or gets to the top.
    Ref<Object> from, to, contentRank1, contentRank2;
    Ref<Object> playerItemRank1, plusSocket;
    Ref<LeaderboardPlayerListItemView> playerListItem;
    /// Each of these two has an animation view on or above it.
    Ref<RvButton> multiplierButton;
    Ref<Button> noThanksButton;
    Ref<Text> totalScoreText, plusScoreText;
    Ref<ParticleSystem> confettiParticles;
    Ref<Shine> shiny;
    std::vector<Ref<LeaderboardListItemView>> items;

    void Show(bool show, int currentRank, int ranksClimbed, float duration, int addedScore,
              int newTotalScore);
    /// Resolves when the climb has begun.
    Promise Play();
    /// For the rest of the scene.
    void KillButtons();
    void HideButtons();
    Ref<RvButton> MultiplierButton() const { return multiplierButton; }
    void SetRvButtonText(std::string text);
    void OnPlayerRankMoved(int ranksMoved);

private:
    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnMultiplierClick();
    void OnNextClicked();

    /// The row that is `index` ranks above where the player started.
    LeaderboardListItemModel GetListItem(int index) const;
    void SetRanks(int offset);
    void UpdatePlayerListItem();
    void PrepareButtons();
    void ShowAtTop();
    void StopAttemptTweens();

    Routine Perform(Promise started);
    Routine OfferButtons();
    void Climb();
    void Scroll(Ref<Object> goal, bool endsHeavily);

    CachedComponentModel<AnimationSequenceController> animationSequenceController;
    std::vector<ProfilePtr> playerProfiles;
    int startPosition = 0, ranks = 0, totalScore = 0, score = 0, randomSpacing = 0;
    /// When the way on is to show.
    std::optional<double> noThanksTime_;
    bool showNoThanks = true;
};

} // namespace quarn
