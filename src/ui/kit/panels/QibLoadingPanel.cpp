/*
 * Raises and lowers the curtain by tween, by routine or at once, and raises events at both ends of
 * a fade. The tweened fades also switch `content`: it appears once the curtain is up and goes
 * before the curtain starts to fall, so that it does not show over a half-faded one.
 */
#include "ui/kit/panels/QibLoadingPanel.h"

namespace quarn {

void QibLoadingPanel::FadeIn() {
    FadeTo(1, fadeInSettings).OnComplete(this, [this] {
        content->SetActive(true);
        FadeInComplete.Raise(*this);
    });
    FadeInStart.Raise(*this);
}

void QibLoadingPanel::FadeOut() {
    content->SetActive(false);
    FadeTo(0, fadeOutSettings).OnComplete(this, [this] { FadeOutComplete.Raise(*this); });
    FadeOutStart.Raise(*this);
}

Routine QibLoadingPanel::FadeInAsync() {
    return FadeAsync(this, true);
}

Routine QibLoadingPanel::FadeOutAsync() {
    return FadeAsync(this, false);
}

void QibLoadingPanel::TurnOn() {
    Show(true);
    TurnOnComplete.Raise(*this);
}

void QibLoadingPanel::TurnOff() {
    Show(false);
    TurnOffComplete.Raise(*this);
}

void QibLoadingPanel::Show(bool up) {
    fadeContent->alpha = up ? 1 : 0;
    content->SetActive(up);
}

Tween QibLoadingPanel::FadeTo(float alpha, AnimationSettings settings) const {
    return tween::Fade(fadeContent, alpha, settings.duration).Eased(settings.easeType);
}

Routine QibLoadingPanel::FadeAsync(Ref<QibLoadingPanel> panel, bool up) {
    // A copy, so that changing the panel's settings leaves a running fade alone.
    const AnimationSettings settings = up ? panel->fadeInSettings : panel->fadeOutSettings;
    (up ? panel->FadeInStart : panel->FadeOutStart).Raise(*panel);
    // The panel has one such clock, so its async fades must run one at a time.
    panel->asyncDuration = 0;
    while (panel->asyncDuration < settings.duration) {
        panel->asyncDuration += time::UnscaledDelta();
        const float progress = Evaluate(settings.easeType, panel->asyncDuration / settings.duration, 0);
        panel->fadeContent->alpha = up ? progress : 1 - progress;
        co_await wait::NextFrame();
    }
    (up ? panel->FadeInComplete : panel->FadeOutComplete).Raise(*panel);
}

} // namespace quarn
