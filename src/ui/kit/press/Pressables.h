#pragma once

#include "ui/kit/ImageCopies.h"

namespace quarn {

/// Shrinks its element while the pointer is held on it, and springs it back on release.
class QibPressable : public Component, public PressHandler {
public:
    float shrinkAnimDuration = 0.07f;
    /// A factor of the start scale.
    float shrinkAnimScale = 0.95f;
    float returnAnimDuration = 0.15f;
    bool ignoresTimeScale = false;
    /// On from the first frame.
    bool QibEnabled = false;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    virtual void Init();
    /// Presses then count only while this is interactable.
    void SetQibButton(Ref<Selectable> button) { qibButton = button; }
    /// From a press until it has sprung back.
    bool IsDisplaced() const { return pose_ != Pose::AtRest; }

    void OnCreate() override { startScale = object.LocalScale(); }
    void OnFirstFrame() override { Init(); }
    void OnDisable() override { Restore(); }
    void OnDestroy() override { Restore(); }

    std::optional<Vec3> startScale;

private:
    enum class Pose { AtRest, Shrunk, Returning };

    bool TakesPresses() const;
    void ShrinkSize();
    void ReturnSize();
    void ClearTween() { tween.Kill(); }
    void ResetScale();
    void Restore();

    Ref<Selectable> qibButton;
    Tween tween;
    Pose pose_ = Pose::AtRest;
};

/// A pressable bound to the control on its object, which it snaps to whole, even pixels.
class QibButton : public QibPressable {
public:
    /// Leaves the rectangle alone.
    bool overridePixelPerfect = false;

    void MakePixelPerfect();

protected:
    void Init() override;

private:
    void CheckAndSetMinimumDimensions();
    void CheckAndSetEvenPixelDimensions();
    void CheckAndSetPixelTransform();

    Ref<Image> buttonImage;
};

/// A button that also flashes after each release.
class QibSelectable : public QibButton {
public:
    float flashUp = 0.2f, flashDown = 0.7f;
    /// The peak of the flash, which at 0 is not seen.
    float AlphaTarget = 0;

    /// Lays a further overlay over the present one.
    void ResetHighlight() { CreateHighlightImage(); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void Init() override;
    void OnDisable() override;
    void OnDestroy() override { OnDisable(); }

private:
    void CreateHighlightImage();
    void ShowHighlightTween();
    void DestroyHighlight();

    Ref<Image> templateImage;
    AdditiveOverlay highlight;
    Tween highlightChain;
};

/// A plainer squash, which heeds no control and takes over from any other tween of its object.
class QibbyButtonV2 final : public Component, public PressHandler {
public:
    static constexpr float kPressedScale = 0.9f;

    float _shrinkAnimDuration = 0.07f, _returnAnimDuration = 0.15f;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void ClearTween() { tween::Kill(object); }

private:
    void OnCreate() override { initScale = object.LocalScale().x; }

    float initScale = 1;
};

} // namespace quarn
