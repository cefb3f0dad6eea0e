#pragma once

#include "engine/anim/Curve.h"
#include "engine/anim/Ease.h"
#include "engine/scene/Object.h"

namespace engine {

namespace detail {
struct TweenNode;
}

enum class Loop { Restart, Yoyo, Incremental };
inline constexpr int kForever = -1;

/// A running animation, set up by chained calls in the frame that makes it. It eases out-quad on the scaled
/// clock, reads its start value when its delay is over, and ends with its target. A handle to one that has
/// ended, or to none, ignores every call.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<detail::TweenNode> node) : node_(std::move(node)) {}

    Tween Delay(float seconds) const;
    Tween Eased(Ease ease, float overshoot = kDefaultOvershoot) const;
    Tween Eased(AnimationCurve curve) const;
    /// Plays `count` times in all, or `kForever`.
    Tween Loops(int count, Loop kind = Loop::Restart) const;
    /// The given value is a change, not a goal.
    Tween Relative() const;
    /// Jumps to the given value now and plays back to the present one. Comes after `Relative`.
    Tween From() const;
    /// Adds its change on top of whatever else moves the value meanwhile. Implies `Relative`.
    Tween Blendable() const;
    Tween Unscaled(bool unscaled = true) const;
    Tween Id(std::string id) const;
    /// Lets `tween::Kill` and `tween::Complete` find it under another target.
    Tween Target(Owner target) const;

    /// Callbacks of one kind run in the order they were added.
    Tween OnStart(Owner owner, std::function<void()> callback) const;
    Tween OnUpdate(Owner owner, std::function<void()> callback) const;
    /// At the end of every loop.
    Tween OnStep(Owner owner, std::function<void()> callback) const;
    Tween OnComplete(Owner owner, std::function<void()> callback) const;
    Tween OnComplete(Action action) const;

    /// Stops where it is, without completing.
    void Kill() const;
    /// Jumps to the end and runs the completion callbacks. An endless tween goes on.
    void Complete() const;
    void Pause() const;
    void Resume() const;
    /// Back to the start values, paused.
    void Rewind() const;
    void Restart() const;

    /// Made, and neither finished nor killed.
    bool IsActive() const;
    bool IsPlaying() const;
    /// With its loops, without its delay.
    float Duration() const;

protected:
    friend class Sequence;
    std::weak_ptr<detail::TweenNode> node_;
};

/// Tweens and calls laid out on one timeline, which is linear unless eased. The tweens that it takes in
/// play only through it. Its calls belong to its owner.
class Sequence : public Tween {
public:
    using Tween::Tween;

    /// After everything so far.
    Sequence Append(Tween tween) const;
    /// Alongside the last thing appended.
    Sequence Join(Tween tween) const;
    Sequence Insert(float time, Tween tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(std::function<void()> callback) const;
    Sequence InsertCallback(float time, std::function<void()> callback) const;
};

/// How a punch or a shake swings.
struct Vibration {
    /// Swings a second.
    int vibrato = 10;
    /// How far a punch swings past its start, 0..1.
    float elasticity = 1;
    /// By how many degrees a shake's direction may stray from swinging straight back.
    float randomness = 90;
    bool fadeOut = true;
};

namespace tween {

Tween Move(ObjectOf target, Vec3 to, float seconds);
Tween MoveX(ObjectOf target, float to, float seconds);
Tween MoveY(ObjectOf target, float to, float seconds);
Tween MoveZ(ObjectOf target, float to, float seconds);
Tween LocalMove(ObjectOf target, Vec3 to, float seconds);
Tween LocalMoveX(ObjectOf target, float to, float seconds);
Tween LocalMoveY(ObjectOf target, float to, float seconds);
Tween LocalMoveZ(ObjectOf target, float to, float seconds);
Tween AnchorMove(ObjectOf target, Vec2 to, float seconds);
Tween AnchorMoveX(ObjectOf target, float to, float seconds);
Tween AnchorMoveY(ObjectOf target, float to, float seconds);
Tween SizeDelta(ObjectOf target, Vec2 to, float seconds);
/// Hops along arcs of this height to a place in the world.
Tween Jump(ObjectOf target, Vec3 to, float height, int jumps, float seconds);

/// These take the short way round to the given angles; `Relative` turns by all of them, also beyond 360.
Tween Rotate(ObjectOf target, Vec3 to, float seconds);
Tween LocalRotate(ObjectOf target, Vec3 to, float seconds);

Tween Scale(ObjectOf target, Vec3 to, float seconds);
Tween Scale(ObjectOf target, float to, float seconds);
Tween ScaleX(ObjectOf target, float to, float seconds);
Tween ScaleY(ObjectOf target, float to, float seconds);

/// Swing along `punch` and settle back where they began.
Tween PunchPosition(ObjectOf target, Vec3 punch, float seconds, Vibration vibration = {});
Tween PunchRotation(ObjectOf target, Vec3 punch, float seconds, Vibration vibration = {});
Tween PunchScale(ObjectOf target, Vec3 punch, float seconds, Vibration vibration = {});
/// Swing in random directions, up to `strength` on each axis, and settle back.
Tween ShakePosition(ObjectOf target, Vec3 strength, float seconds, Vibration vibration = {});
Tween ShakeRotation(ObjectOf target, Vec3 strength, float seconds, Vibration vibration = {});
Tween ShakeScale(ObjectOf target, Vec3 strength, float seconds, Vibration vibration = {});

/// Tweens whatever the two functions read and write. T is float, int, Vec2, Vec3 or Color.
template <class T>
Tween Property(Owner owner, std::function<T()> get, std::function<void(T)> set, T to, float seconds);

/// Counts between two values, handing each step to `set`.
template <class T>
Tween Value(Owner owner, T from, std::type_identity_t<T> to, float seconds,
            std::type_identity_t<std::function<void(T)>> set) {
    return Property<T>(
        owner, [from] { return from; }, std::move(set), to, seconds);
}

/// Tweens a public field of a component: `tween::Field(bar, &Image::fillAmount, 1, 0.3f)`.
template <class C, class T>
Tween Field(std::type_identity_t<Ref<C>> target, T C::*field, std::type_identity_t<T> to, float seconds) {
    return Property<T>(
        target, [=] { return (*target).*field; }, [=](T value) { (*target).*field = value; }, to, seconds);
}

/// The `color` of an image, a text or a sprite.
template <class C>
Tween Tint(Ref<C> target, Color to, float seconds) {
    return Field(target, &C::color, to, seconds);
}

/// The alpha of an image, a text, a sprite or a canvas group.
template <class C>
Tween Fade(Ref<C> target, float to, float seconds) {
    if constexpr (requires { target->alpha; }) {
        return Field(target, &C::alpha, to, seconds);
    } else {
        return Property<float>(
            target, [=] { return target->color.a; }, [=](float a) { target->color.a = a; }, to, seconds);
    }
}

engine::Sequence Sequence(Owner owner);
/// Ignores the time scale unless given `.Unscaled(false)`.
Tween DelayedCall(Owner owner, float seconds, std::function<void()> callback);

/// By target: the object for tweens of a transform, the component or owner for the others.
void Kill(Owner target);
void Complete(Owner target);
bool IsTweening(Owner target);
void KillId(std::string_view id);
void CompleteId(std::string_view id);
void KillAll();
/// Those whose owner fits.
void KillWhere(const std::function<bool(Owner)>& fits);
void CompleteAll();
int Count();

/// The runtime's step, and its freeing of tweens that are over or have lost their target.
void Advance();
void Sweep();

} // namespace tween
} // namespace engine
