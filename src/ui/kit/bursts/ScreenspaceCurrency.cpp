/*
 * Launches coins as separate image objects and reports back when they have landed. Play switches
 * the screen on and starts a Burst routine, which spawns its coins over several frames and then
 * waits until liveCoins_, shared by all bursts, is 0. The first routine to see that settles every
 * waiting promise.
 */
#include "ui/kit/bursts/ScreenspaceCurrency.h"

#include "ui/kit/ImageCopies.h"

namespace quarn {

Promise ScreenspaceCurrencyScreen::Play(int amount, Sprite sprite, Vec3 uiPosition, Vec3 uiEndPosition) {
    const Promise done;
    Initialize();
    object.SetActive(true);
    bursts_.push_back(done);
    StartRoutine(Burst(amount, std::move(sprite), uiPosition, uiEndPosition));
    return done;
}

Routine ScreenspaceCurrencyScreen::Burst(int amount, Sprite sprite, Vec3 from, Vec3 to) {
    float pacing = 0;
    for (int coin = 0; coin < amount; ++coin) {
        Launch(sprite, from, to);
        pacing += spawnInterval;
        // Intervals of 0.005 s in a frame of 0.0167 s let four coins out before the wait; the
        // excess is not carried over.
        if (pacing < time::Delta()) continue;
        pacing = 0;
        co_await wait::NextFrame();
    }
    while (liveCoins_ > 0) co_await wait::NextFrame();

    // The list is emptied and the screen switched off before any promise resolves, so a Play made
    // in answer is not undone here.
    const std::vector<Promise> finished = std::exchange(bursts_, {});
    object.SetActive(false);
    for (const Promise& each : finished) each.Resolve();
}

void ScreenspaceCurrencyScreen::Launch(const Sprite& sprite, Vec3 from, Vec3 to) {
    Image& image = CopyImage(*prototypeImage, object, "Coin");
    image.sprite = sprite;
    const Ref<Object> coin = image.object;
    coin->SetLocalPosition(from);
    ++liveCoins_;
    Spawn.Raise();

    const Vec3 scattered{Vec2(from) + random::InsideUnitCircle() * explodeDistance, 0};
    // The coin grows from nothing while it scatters, and only then sets off for its end point.
    tween::Sequence(this)
        .Append(tween::Scale(coin, 0, explodeDuration).From())
        .Join(tween::LocalMove(coin, scattered, explodeDuration))
        .Append(tween::LocalMove(coin, to, moveDuration).Eased(Ease::InOutQuad))
        .OnComplete(this, [this, coin] {
            Remove.Raise();
            coin->Destroy();
            --liveCoins_;
        });
}

void ScreenspaceCurrencyController::OnFirstFrame() {
    screenspaceCurrencyScreen->Spawn.Add(this, &ScreenspaceCurrencyController::OnCoinHaptic);
    screenspaceCurrencyScreen->Remove.Add(this, &ScreenspaceCurrencyController::OnCoinHaptic);
}

} // namespace quarn
