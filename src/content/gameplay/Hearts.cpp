/*
 * Builds the row of hearts, the effect of a breaking heart and the countdown text, and hands them
 * to the life system's view and countdown components. The number of hearts is read from the remote
 * configuration once, while the scene is built.
 */
#include "content/gameplay/Hearts.h"

#include "content/style/Style.h"
#include "framework/config/RemoteConfigsLoader.h"
#include "gameplay/hearts/LifeSystem.h"

namespace quarn {
namespace {

constexpr int kMostHearts = 8;
// Leaves 8 between icons of 80. Eight hearts take 7 * 88 + 80 = 696, just within the 700 of the
// top bar, so a change here or to `kMostHearts` has to keep that sum in mind.
constexpr float kHeartPitch = 88;

/// A heart in two halves, and the splinters that fly from it.
Node BrokenHeart(Node hud) {
    const Node effect = hud.Child("HeartBreak").Anchored({0.2f, 0.7f});
    Particles(effect, "Splinters",
              {.sprite = Sprite::Named("icons/heart"),
               .burst = 14,
               .playsOnEnable = true,
               .lifetime = {0.4f, 0.7f},
               .speed = {500, 1000},
               .size = {30, 60},
               .spin = {-300, 300},
               .sizeOverLife = {{0, 1}, {1, 0}},
               .drag = 2,
               .worldSpace = false});
    Icon(effect, "heart_broken", 220);
    effect.Add<AudioSource>("heart_break").playsOnEnable = true;
    return effect.Inactive();
}

} // namespace

void AddHearts(const Stage& stage) {
    const Node root = stage.scene.Child("Hearts");
    root.Add<LifeSystemManager>();
    auto& view = root.Add<LifeSystemView>();

    // A configured 0 still gives one heart, and 12 gives eight.
    const int count = std::clamp(Remote::WyxLifeSystemConfig->StartLives, 1, kMostHearts);
    const Node group = stage.topBar.Child("Hearts").At(0, -100);
    for (int i = 0; i < count; ++i) {
        const Node socket = Icon(group, "heart", 80).Tint(palette::kInk.WithAlpha(0.55f));
        // Centres the row: three hearts stand at -88, 0 and 88, four at -132, -44, 44 and 132. The
        // division is in floats, or an even row would be off by half a pitch.
        socket.At((float(i) - float(count - 1) / 2) * kHeartPitch, 0);
        // Only the bright heart is given to the view, from left to right; the dark socket behind
        // it stays when that heart is hidden.
        view.hearts.push_back(Icon(socket, "heart", 80));
    }
    view.groupUI = group;
    view.heartBreakFX = BrokenHeart(stage.hud);
    view.HeartAnimationDelay = 0.2f;
    view.HeartAnimationDuration = 0.4f;
    view.scoreGroup = stage.score;
    view.scoreGroupPositionOffset = 0; // the score is over the bar, and the hearts under it

    const Node countdown = stage.hud.Child("ReviveCountdown");
    countdown.Add<LifeReviveCountdown>().countdownText = Title(countdown, "", 300).Size(400);
}

} // namespace quarn
