/*
 * Turns a fraction into a width: Init records the full rectangle, and a fill takes the missing
 * share off it. SetFill drops near repeats and stops the slider's own tween, while a tween from
 * TweenFill is its caller's to stop.
 */
#include "ui/kit/values/QibSlider.h"

namespace quarn {

void QibSlider::OnFirstFrame() {
    if (initOnAwake) Init();
}

void QibSlider::Init() {
    canvas::UpdateLayout();
    const Vec2 pivot{leftToRight ? 0 : 1, 0.5f};
    // Makes up for the moved pivot so the rectangle stays put: at width 200, going from pivot 0.5
    // to 0 shifts it by -100.
    const Vec2 shift{object.SizeDelta().x * (pivot.x - object.Pivot().x), 0};
    object.SetPivot(pivot);
    object.SetAnchoredPosition(object.AnchoredPosition() + shift);
    initialSizeDelta = object.SizeDelta();
    initialWidth = object.Size().x;
    SetCurrentFill(fill);
}

void QibSlider::SetFill(float value, bool animated) {
    if (std::abs(value - lastFill) < kLeastChange) return;
    lastFill = value;
    ClearTween();
    if (animated) {
        tween = TweenFill(Clamp01(value), slideDuration).Eased(easeType);
    } else {
        SetCurrentFill(Clamp01(value));
    }
}

void QibSlider::SetCurrentFill(float value) {
    fill = value;
    object.SetSizeDelta(initialSizeDelta - Vec2{initialWidth * (1 - fill), 0});
}

Tween QibSlider::TweenFill(float to, float seconds) {
    return tween::Property<float>(
        this, [this] { return fill; }, [this](float value) { SetCurrentFill(value); }, to, seconds);
}

} // namespace quarn
