#pragma once

#include "framework/Prelude.h"

namespace quarn {

/// A bar that a shader draws on the image of its object. The image's colour is that of the border.
class ProgressBar final : public Component {
public:
    Color startColor, endColor, backColor = kBlack;
    /// At 1 the colours run along the fill; at 0 all of it has the colour of its tip.
    float Gradient = 0;
    /// Fractions of the bar's height.
    float Roundness = 0.5f, BorderSize = 0.15f;
    float FillAmount = 1;

    void UpdateView();

private:
    void OnCreate() override;
    void OnUpdate() override { UpdateView(); }
    void OnDestroy() override;

    Ref<Image> image;
    MaterialPtr material;
};

} // namespace quarn
