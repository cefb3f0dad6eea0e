#include "content/gameplay/Hud.h"

#include "content/style/Style.h"
#include "gameplay/ball/mc.h"

namespace quarn {
namespace {

using namespace palette;

/// Fractions of the screen's height: the ball rests 40 % from the top and bounces a tenth of the screen
/// higher. Across, it keeps to the middle, clear of the mission card on the left.
constexpr float kBallZoneBottom = 0.47f, kBallZoneTop = 0.74f, kBallZoneWidth = 240;
/// Narrow enough that a long score shrinks before it reaches the mission card on the left.
constexpr float kPopUpWidth = 300;

Node LevelBadge(Node bar, float x, Color color) {
    const Node badge = Circle(bar, 116, color).At(x, 0);
    return OutlinedLabel(badge, "", 56).Size(96, 80);
}

/// Pops up, drifts by `rise` and fades.
Template PopUp(std::string name, float size, Color color, float y, float rise) {
    const auto pose = [=](Object& popUp, float t) {
        Object& words = popUp.Child(0);
        words.SetLocalScale(Evaluate(Ease::OutBack, t * 5, 3));
        words.SetAnchoredPosition({0, y + rise * Evaluate(Ease::OutQuad, t)});
        popUp.Get<CanvasGroup>()->alpha = InverseLerp(1, 0.6f, t);
    };
    return {std::move(name), [=](Node root) {
                OutlinedLabel(root, "", size).Size(kPopUpWidth, 120).Tint(color).Scaled(0);
                root.Add<CanvasGroup>();
                Node(root).Marked(canvas::Role::Notice);
                root.Add<Animator>().AddState({.name = "plus", .seconds = 0.9f, .pose = pose});
            }};
}

/// Where the ball bounces, which no notice may hide in play. The score's pop-ups rise from its middle, by the
/// ball.
Node BallZone(Node canvas) {
    const Node zone = canvas.Child("PopUps").Marked(canvas::Role::Hud);
    zone->SetAnchors({0.5f, kBallZoneBottom}, {0.5f, kBallZoneTop});
    zone->SetSizeDelta({kBallZoneWidth, 0});
    zone.Add<TouchArea>().raycastTarget = false;
    return zone;
}

} // namespace

Node LevelBar(Node hud, mc& ball) {
    const Node topBar = hud.Child("TopBar").Size(700, 120).Top(170).Marked(canvas::Role::Hud);
    const Node progress = topBar.Child("Progress").Fill();
    ball.progression = Bar(progress, 0, kCoin, kInk).Size(540, 54).Find("Fill");
    ball.levelFrom = LevelBadge(progress, -290, kCoin);
    ball.levelTo = LevelBadge(progress, 290, kSoftInk);
    return topBar;
}

// Over the bar: any lower, and the ball would bounce up behind it. Narrow enough that a long score shrinks
// before it reaches the coin counter's icon.
Node ScoreDisplay(Node hud, mc& ball) {
    const Node score = hud.Child("Score").Size(340, 160).Top(8).Marked(canvas::Role::Hud);
    ball.scoreText = Title(score, "0", 130).Fill();
    ball.canvas = BallZone(Node(*hud->Parent()));
    ball.plusTemplate = PopUp("Plus", 84, kWhite, 90, 150);
    ball.plusAwesomeTemplate = PopUp("Praise", 72, kGold, 0, 60);
    return score;
}

} // namespace quarn
