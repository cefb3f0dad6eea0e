/*
 * Answers presses by scaling the element down and bouncing it back on release. QibPressable keeps
 * the start scale and the pose, QibButton adds the control and the pixel fitting, and
 * QibSelectable lays a flash over that. Each derived Init and pointer handler calls its base
 * first, since the later steps build on it. QibbyButtonV2 stands apart and keeps its own scale.
 */
#include "ui/kit/press/Pressables.h"

namespace quarn {

void QibPressable::Init() {
    // Replaces the scale read in OnCreate, so one set before the first frame becomes the scale to
    // return to.
    startScale = object.LocalScale();
    QibEnabled = true;
}

bool QibPressable::TakesPresses() const {
    return !qibButton || (qibButton->IsInteractable() && QibEnabled);
}

void QibPressable::OnPointerDown(const PointerEvent&) {
    if (TakesPresses()) ShrinkSize();
}

void QibPressable::OnPointerUp(const PointerEvent&) {
    // Whatever was pressed comes back up, also a button that was switched off under the finger.
    if (pose_ == Pose::Shrunk) ReturnSize();
}

void QibPressable::ShrinkSize() {
    ClearTween();
    if (!QibEnabled || !startScale) return;
    pose_ = Pose::Shrunk;
    // Scales from the start scale and not the current one, so quick repeated presses do not add
    // up: 1 goes to 0.95 each time.
    tween = tween::Scale(object, *startScale * shrinkAnimScale, shrinkAnimDuration)
                .Eased(Ease::Linear)
                .Unscaled(ignoresTimeScale);
}

void QibPressable::ReturnSize() {
    ClearTween();
    // Still counts as displaced until the bounce completes.
    pose_ = Pose::Returning;
    tween = tween::Scale(object, *startScale, returnAnimDuration)
                .Eased(Ease::OutBounce)
                .Unscaled(ignoresTimeScale)
                .OnComplete(this, [this] { pose_ = Pose::AtRest; });
}

void QibPressable::ResetScale() {
    if (startScale) object.SetLocalScale(*startScale);
}

void QibPressable::Restore() {
    // The tween goes first, or it could write over the scale that is put back next.
    ClearTween();
    ResetScale();
    pose_ = Pose::AtRest;
}

void QibButton::Init() {
    QibPressable::Init();
    buttonImage = object.Get<Image>();
    SetQibButton(object.Get<Selectable>());
    if (!overridePixelPerfect) MakePixelPerfect();
}

void QibButton::MakePixelPerfect() {
    if (!buttonImage) return;
    // The minimum comes before the evening, which only ever grows a side and so cannot undo it.
    CheckAndSetMinimumDimensions();
    CheckAndSetEvenPixelDimensions();
    CheckAndSetPixelTransform();
}

void QibButton::CheckAndSetMinimumDimensions() {
    if (!buttonImage->sprite) return;
    // Taken side by side: 80 x 50 with a 64 x 60 sprite becomes 80 x 60.
    const Vec2 size = glm::max(object.Size(), buttonImage->sprite.Size());
    if (size != object.Size()) object.SetSize(size);
}

void QibButton::CheckAndSetEvenPixelDimensions() {
    // A width of 101 becomes 2 * ceil(50.5) = 102.
    object.SetSize(2.f * glm::ceil(object.Size() / 2.f));
}

void QibButton::CheckAndSetPixelTransform() {
    // Rounds down, also below zero: -3.2 becomes -4. The depth is set to 0.
    object.SetLocalPosition({glm::floor(Vec2(object.LocalPosition())), 0});
}

void QibSelectable::Init() {
    QibButton::Init();
    templateImage = object.Get<Image>();
    CreateHighlightImage();
}

void QibSelectable::OnPointerDown(const PointerEvent& event) {
    QibButton::OnPointerDown(event);
    // Drops a flash still running from the last release, so that this press starts with a fresh
    // overlay.
    DestroyHighlight();
    CreateHighlightImage();
}

void QibSelectable::OnPointerUp(const PointerEvent& event) {
    QibButton::OnPointerUp(event);
    if (highlight) ShowHighlightTween();
}

void QibSelectable::OnDisable() {
    DestroyHighlight();
    QibButton::OnDisable();
}

void QibSelectable::CreateHighlightImage() {
    if (templateImage) highlight = {*templateImage, "Fobbin/UI/Additive"};
}

void QibSelectable::ShowHighlightTween() {
    // The overlay copies the button's scale on each update, so it stays on it through the bounce,
    // and it is destroyed when the flash ends.
    highlightChain = tween::Sequence(this)
                         .Append(highlight.FadeTo(AlphaTarget, flashUp).Eased(Ease::Linear))
                         .Append(highlight.FadeTo(0, flashDown).Eased(Ease::Linear))
                         .Unscaled(ignoresTimeScale)
                         .OnUpdate(this, [this] { highlight.SetScale(object.LocalScale()); })
                         .OnComplete(this, [this] { DestroyHighlight(); });
}

void QibSelectable::DestroyHighlight() {
    // The chain is stopped before the overlay that it fades and scales is destroyed.
    highlightChain.Kill();
    highlight.Destroy();
}

void QibbyButtonV2::OnPointerDown(const PointerEvent&) {
    ClearTween();
    // One number, the x scale at creation, serves for the whole object: 1.2 is pressed to 1.08.
    tween::Scale(object, initScale * kPressedScale, _shrinkAnimDuration).Eased(Ease::Linear);
}

void QibbyButtonV2::OnPointerUp(const PointerEvent&) {
    ClearTween();
    tween::Scale(object, initScale, _returnAnimDuration).Eased(Ease::OutBounce);
}

} // namespace quarn
