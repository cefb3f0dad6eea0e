/*
 * Shows health either at once or as one sequence whose tracks run side by side, each with its own
 * delay and easing. Both ways first stop a running sequence and store the maximum, which the label
 * reads later. Health, damage and yellow sliders head for the same fraction, so the trail comes
 * only from their different timings.
 */
#include "ui/kit/values/QibHealthBar.h"

#include "framework/helpers/Strings.h"

namespace quarn {
namespace {

// The cast comes before the division, so 30 of 120 gives 0.25 and not 0. A maximum of zero gives
// an empty bar. Nothing is clamped here: 150 of 100 gives 1.5.
float Fraction(int max, int current) {
    return max > 0 ? float(current) / float(max) : 0;
}

} // namespace

void QibHealthBar::Set(int max, int current) {
    Interrupt();
    SetHighlights(0, 0);
    healthMax = max;
    for (const Ref<QibSlider> layer : {health, damage, highlightYellow})
        layer->SetFill(Fraction(max, current));
    UpdateLabel(current);
}

void QibHealthBar::Animate(int max, int current) {
    Interrupt();
    SetHighlights(whiteStartAlpha, yellowStartAlpha);
    healthMax = max;
    // Must follow Interrupt, which has undone a bounce under way; read in mid-bounce, an enlarged
    // scale would become the rest scale.
    restScale_ = inner->LocalScale();

    sequence = tween::Sequence(this);
    const auto track = [&](const AnimationSettings& settings, Tween tween) {
        sequence.Insert(settings.Delay, tween.Eased(settings.EaseType));
    };
    const auto drain = [&](const AnimationSettings& settings, Ref<QibSlider> layer) {
        // TweenFill does not update the last fill asked for. Without this, Set at full, a drain to
        // half and Set at full again would be ignored as a repeat.
        layer->ForgetLastFill();
        track(settings, layer->TweenFill(Clamp01(Fraction(max, current)), settings.Duration));
    };
    const auto fade = [&](const AnimationSettings& settings, Ref<QibSlider> layer) {
        track(settings, tween::Fade(layer->Graphic, 0, settings.Duration));
    };
    track(scaleSettings, tween::Scale(inner, maxScale, scaleSettings.Duration).From());
    fade(whiteHighlightSettings, highlightWhite);
    fade(yellowHighlightSettings, highlightYellow);
    drain(healthSettings, health);
    track(healthSettings, CountTo(current, healthSettings.Duration));
    drain(damageSettings, damage);
    drain(damageSettings, highlightYellow);
}

void QibHealthBar::Interrupt() {
    if (sequence.IsActive()) inner->SetLocalScale(restScale_);
    Stop();
}

void QibHealthBar::SetHighlights(float white, float yellow) {
    highlightWhite->Graphic->color.a = white;
    highlightYellow->Graphic->color.a = yellow;
}

Tween QibHealthBar::CountTo(int current, float seconds) {
    return tween::Value(this, healthValueUpdate, current, seconds,
                        [this](int value) { UpdateLabel(healthValueUpdate = value); });
}

void QibHealthBar::UpdateLabel(int current) {
    if (!label) return;
    label->text = Strings::ReplaceAll(Strings::ReplaceAll(labelFormat, "{0}", std::to_string(current)), "{1}",
                                      std::to_string(healthMax));
}

} // namespace quarn
