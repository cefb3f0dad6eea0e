/*
 * Plays show and hide tweens on single elements and chains them. The base view records the rest
 * state once, starts the tween that its subclass builds, and resolves its promise by the clock in
 * OnUpdate, not at the tween's end. The sequence controller starts the next view from that
 * promise, so neighbouring views can overlap.
 */
#include "ui/kit/views/AnimationViews.h"

namespace quarn {

void AbstractAnimationView::Initialize() {
    if (initialized) return;
    rectTransform.Initialize(object);
    InitializeInternal();
    // Set last, so that a view whose InitializeInternal throws tries again at the next call.
    initialized = true;
}

void AbstractAnimationView::Rewind(bool enableGameObject) {
    Initialize();
    if (enableGameObject) object.SetActive(true);
    RewindInternal();
}

Promise AbstractAnimationView::Play(bool disableOnFinish, bool forward) {
    Initialize();
    disableGameObjectOnFinish = disableOnFinish;
    finishPromise = Promise{};
    // Has to come before the new tween is made, since that one gets the same target and would be
    // completed along with the old.
    tween::Complete(this);
    PlayInternal(forward).Eased(forward ? EaseIn() : EaseOut()).Target(this);
    isPlaying = true;
    // With a duration of 0.5 and a modifier of 0.8 the promise resolves after 0.4 seconds, while
    // the tween has 0.1 to go.
    playEndTime = time::Now() + duration * blockModifier;
    return finishPromise;
}

void AbstractAnimationView::OnUpdate() {
    if (!isPlaying || time::Now() < playEndTime) return;
    // Cleared before the promise resolves: a waiter may call Play from there, and clearing it
    // afterwards would cut off that new play.
    isPlaying = false;
    const Promise finished = finishPromise; // whoever waits for it may play again
    if (disableGameObjectOnFinish) object.SetActive(false);
    finished.Resolve();
}

void FadeAnimationView::InitializeInternal() {
    image.Initialize(object);
    text.Initialize(object);
    canvasGroup.Initialize(object);
    if (image.Value()) {
        startValue = image.Value()->color;
    } else if (text.Value()) {
        startValue = text.Value()->color;
    } else if (canvasGroup.Value()) {
        startValue = kBlack.WithAlpha(canvasGroup.Value()->alpha);
    } else {
        throw std::logic_error("A fade view needs an image, a text or a canvas group");
    }
}

Ref<Graphic> FadeAnimationView::FadedGraphic() const {
    return text.Value() ? Ref<Graphic>{text.Value()} : Ref<Graphic>{image.Value()};
}

void FadeAnimationView::RewindInternal() {
    // The factor works on the element's own alpha: 0.6 with a `from` of 0.5 starts at 0.3.
    const float alpha = startValue->a * from;
    if (const Ref<Graphic> graphic = FadedGraphic()) {
        graphic->color = startValue->WithAlpha(alpha);
    } else {
        canvasGroup.Value()->alpha = alpha;
    }
}

Tween FadeAnimationView::PlayInternal(bool forward) {
    const float alpha = startValue->a * (forward ? to : from);
    if (const Ref<Graphic> graphic = FadedGraphic()) return tween::Fade(graphic, alpha, Duration());
    return tween::Fade(canvasGroup.Value(), alpha, Duration());
}

void MoveAnimationView::InitializeInternal() {
    inPos = PositionFor(inPosition);
    outPos = PositionFor(outPosition);
    currentPos = object.AnchoredPosition();
}

Vec2 MoveAnimationView::PositionFor(Directions side) const {
    if (side == Directions::Top || side == Directions::Bottom)
        throw std::logic_error("Sliding from the top or the bottom is not implemented");
    const Vec2 screenWidth{canvas::Size().x, 0};
    // The offset is one canvas width from the rest position. At x 10 on a canvas 1000 wide, left
    // gives -990 and right 1010.
    return object.AnchoredPosition() + (side == Directions::Left ? -screenWidth : screenWidth);
}

Tween MoveAnimationView::PlayInternal(bool forward) {
    return tween::AnchorMove(object, forward ? currentPos : outPos, Duration());
}

Tween UiScaleAnimationView::PlayInternal(bool forward) {
    const Vec3 scale = startScale * (forward ? toMultiplier : fromMultiplier);
    return punch ? tween::PunchScale(object, scale, Duration()) : tween::Scale(object, scale, Duration());
}

Promise AnimationSequenceController::Play(bool forward) {
    const Promise playPromise;
    // Steps carry the number of the play that began them. Once a newer play has raised it, an
    // older chain stops at its next step and its promise stays unresolved.
    ++plays_;
    if (forward) Rewind();
    PlayFrom(forward ? 0 : int(sequence.size()) - 1, forward, playPromise);
    return playPromise;
}

void AnimationSequenceController::Play(std::vector<Ref<AbstractAnimationView>> views) {
    sequence = std::move(views);
    Play(true);
}

void AnimationSequenceController::Rewind() {
    for (const Ref<AbstractAnimationView> view : sequence) view->Rewind(false);
}

void AnimationSequenceController::PlayFrom(int index, bool forward, const Promise& promise) {
    // Ends the chain in both directions. An empty sequence also resolves at once, since backward
    // then starts at -1.
    if (index < 0 || index >= int(sequence.size())) return promise.Resolve();
    sequence[index]->Play(false, forward).Then(this, [=, this, play = plays_] {
        if (play == plays_) PlayFrom(index + (forward ? 1 : -1), forward, promise);
    });
}

} // namespace quarn
