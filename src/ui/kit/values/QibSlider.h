#pragma once

#include "framework/Prelude.h"

namespace quarn {

/// Shows a fraction by narrowing its own rectangle towards one edge.
class QibSlider final : public Component {
public:
    bool leftToRight = true;
    float slideDuration = 0.7f;
    Ease easeType = Ease::OutCirc;
    /// Runs `Init` at the first frame.
    bool initOnAwake = false;
    Ref<engine::Graphic> Graphic;

    /// Takes the present rectangle for the full bar. It must come before the first fill.
    void Init();

    /// Ignores a value that is within a hundredth of the last one asked for.
    void SetFill(float value, bool animated = false);
    void SetAnimatedFill(float value) { SetFill(value, true); }
    /// Lets the next `SetFill` through, whatever its value.
    void ForgetLastFill() { lastFill = kNeverFilled; }

    float CurrentFill() const { return fill; }
    /// Shows any value as it is.
    void SetCurrentFill(float value);
    /// A tween of `CurrentFill`, for the caller to keep.
    Tween TweenFill(float to, float seconds);
    void ClearTween() { tween.Kill(); }

private:
    static constexpr float kNeverFilled = -1000, kLeastChange = 0.01f;

    void OnCreate() override { Graphic = object.Get<engine::Graphic>(); }
    void OnFirstFrame() override;
    void OnDestroy() override { ClearTween(); }

    float fill = 1, lastFill = kNeverFilled;
    Vec2 initialSizeDelta{0};
    float initialWidth = 0;
    Tween tween;
};

} // namespace quarn
