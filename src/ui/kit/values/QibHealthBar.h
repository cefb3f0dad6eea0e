#pragma once

#include "ui/kit/values/QibSlider.h"

namespace quarn {

/// Four sliders on top of each other and a label: a hit flashes, bounces and leaves a trail that drains.
class QibHealthBar final : public Component {
public:
    /// The timing of one track of the animation.
    struct AnimationSettings {
        float Duration = 0.5f;
        Ease EaseType = Ease::Linear;
        float Delay = 0;
    };

    /// The part that bounces.
    Ref<Object> inner;
    Ref<QibSlider> health, damage, highlightYellow, highlightWhite;
    /// May be absent.
    Ref<Text> label;
    AnimationSettings healthSettings, damageSettings, scaleSettings;
    AnimationSettings yellowHighlightSettings, whiteHighlightSettings;
    float maxScale = 1.5f;
    float whiteStartAlpha = 1, yellowStartAlpha = 1;
    /// {0} is the present value and {1} the maximum.
    std::string labelFormat = "{0}";

    void Set(int max, int current);
    /// The label counts on from the last value that it counted to.
    void Animate(int max, int current);
    void Stop() { sequence.Kill(); }

private:
    void OnFirstFrame() override { SetHighlights(0, 0); }
    /// Stops a running animation and takes back its bounce.
    void Interrupt();
    void SetHighlights(float white, float yellow);
    void UpdateLabel(int current);
    Tween CountTo(int current, float seconds);

    int healthMax = 0, healthValueUpdate = 0;
    Vec3 restScale_{1};
    Sequence sequence;
};

} // namespace quarn
