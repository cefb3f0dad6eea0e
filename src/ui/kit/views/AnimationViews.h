#pragma once

#include "ui/kit/views/CachedComponentModel.h"

namespace quarn {

/// Shows or hides one element with one tween. The element's rest state is what it has at the first rewind or
/// play.
class AbstractAnimationView : public Component {
public:
    float duration = 0.1f;
    Ease easeIn = Ease::OutBack, easeOut = Ease::InBack;
    /// The part of `duration` after which a play resolves, so that chained views overlap.
    float blockModifier = 0.8f;

    const CachedComponentModel<Object>& RectTransform() const { return rectTransform; }

    /// Puts the element where showing it starts.
    void Rewind(bool enableGameObject = false);
    /// Takes over from an earlier play, whose promise then never resolves.
    Promise Play(bool disableGameObjectOnFinish = false, bool forward = true);

protected:
    float Duration() const { return duration; }
    Ease EaseIn() const { return easeIn; }
    Ease EaseOut() const { return easeOut; }

    virtual void InitializeInternal() {}
    virtual void RewindInternal() = 0;
    virtual Tween PlayInternal(bool forward) = 0;

private:
    void Initialize();
    void OnUpdate() override;

    CachedComponentModel<Object> rectTransform;
    bool initialized = false;
    bool isPlaying = false;
    bool disableGameObjectOnFinish = false;
    double playEndTime = 0;
    Promise finishPromise;
};

/// Fades the text, or else the image, or else the canvas group of its object.
class FadeAnimationView final : public AbstractAnimationView {
public:
    /// Factors of the element's own alpha.
    float from = 0, to = 1;

private:
    void InitializeInternal() override;
    void RewindInternal() override;
    Tween PlayInternal(bool forward) override;
    /// Absent when it is the group that fades.
    Ref<Graphic> FadedGraphic() const;

    CachedComponentModel<Image> image;
    CachedComponentModel<Text> text;
    CachedComponentModel<CanvasGroup> canvasGroup;
    std::optional<Color> startValue;
};

enum class Directions { Left, Right, Top, Bottom };

/// Slides in from one side of the screen and out to a side. It moves only sideways.
class MoveAnimationView final : public AbstractAnimationView {
public:
    Directions inPosition = Directions::Left, outPosition = Directions::Left;

private:
    void InitializeInternal() override;
    void RewindInternal() override { object.SetAnchoredPosition(inPos); }
    Tween PlayInternal(bool forward) override;
    Vec2 PositionFor(Directions side) const;

    Vec2 inPos{0}, outPos{0}, currentPos{0};
};

/// Grows and shrinks, or punches.
class UiScaleAnimationView final : public AbstractAnimationView {
public:
    /// Factors of the element's own scale.
    float fromMultiplier = 0, toMultiplier = 1;
    bool punch = false;

private:
    void InitializeInternal() override { startScale = object.LocalScale(); }
    void RewindInternal() override { object.SetLocalScale(startScale * fromMultiplier); }
    Tween PlayInternal(bool forward) override;

    Vec3 startScale{1};
};

/// Plays views one after another.
class AnimationSequenceController final : public Component {
public:
    std::vector<Ref<AbstractAnimationView>> sequence;

    /// Forward rewinds them all first; backward starts from the last.
    Promise Play(bool forward = true);
    void Play(std::vector<Ref<AbstractAnimationView>> views);
    void Rewind();

private:
    void PlayFrom(int index, bool forward, const Promise& promise);

    /// Tells the steps of an overtaken play to stop.
    int plays_ = 0;
};

} // namespace quarn
