/*
 * Two ways to flash: a light laid over an image, played once per request, and a text whose alpha
 * runs back and forth by itself.
 */
#include "ui/kit/effects/Flashes.h"

namespace quarn {

void QibFlash::OnCreate() {
    templateImage = object.Get<Image>();
    highlight = {*templateImage, "Zorvik/UI/Additive"};
}

void QibFlash::Highlight(Action onFlashInComplete) {
    highlight.SetAlpha(0);
    tween::Sequence(this)
        .Append(highlight.FadeTo(maxAlpha, flashUp).Eased(Ease::InQuad))
        .AppendCallback(std::move(onFlashInComplete))
        .Append(highlight.FadeTo(0, flashDown));
}

void QibTextFlash::OnCreate() {
    text = object.Get<Text>();
    textAlpha = startAlpha;
    fadeIn = startFadingIn;
}

void QibTextFlash::OnUpdate() {
    textAlpha += fadeIn ? alphaChangePerFrame : -alphaChangePerFrame;
    // Turns round only past the limit, and clamps so that the overshoot is not shown.
    if (fadeIn ? textAlpha > 1 : textAlpha < 0) {
        textAlpha = Clamp01(textAlpha);
        fadeIn = !fadeIn;
    }
    text->color = kWhite.WithAlpha(textAlpha);
}

} // namespace quarn
