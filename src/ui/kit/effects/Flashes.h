#pragma once

#include "ui/kit/ImageCopies.h"

namespace quarn {

/// Lights up the image of its object on request.
class QibFlash final : public Component {
public:
    float flashUp = 0.2f, flashDown = 0.7f;
    float maxAlpha = 0.4f;

    /// The action is called at the peak.
    void Highlight(Action onFlashInComplete = {});
    void ChangeImageColor(Color color) { templateImage->color = color; }

private:
    void OnCreate() override;

    Ref<Image> templateImage;
    AdditiveOverlay highlight;
};

/// Fades the text of its object in and out, in white, by a fixed step each frame.
class QibTextFlash final : public Component {
public:
    float alphaChangePerFrame = 0.01f;
    float startAlpha = 0;
    bool startFadingIn = true;

private:
    void OnCreate() override;
    void OnUpdate() override;

    Ref<Text> text;
    bool fadeIn = true;
    float textAlpha = 0;
};

} // namespace quarn
