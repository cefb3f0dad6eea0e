/*
 * Makes the tweens that move transforms, fields and other values, as nodes that the clock plays
 * later. A factory in `tween` picks a getter and a setter, fills in a node and passes it to
 * `detail::Launch`; the target is not read before `Begin`. From then on `Show` turns a loop and a
 * fraction into a value through `Progress` and writes it. `ValueTween` runs between two endpoints,
 * while `SwingTween` steps through offsets worked out in advance for punches and shakes. For
 * transforms the object is also the owner, so `IsAlive` fails once it is gone.
 */
#include "engine/anim/TweenNode.h"

#include "engine/core/Random.h"

namespace engine {
namespace {

using detail::TweenNode;

template <class T>
T Mix(const T& from, const T& to, float t) {
    // Returning `to` itself makes the last step land exactly on the goal, free of rounding. Other
    // values of `t` are not clamped, because overshooting eases and incremental loops go beyond 1.
    return t == 1 ? to : LerpUnclamped(from, to, t);
}
// Preferred over the template for ints. The difference is taken in double, so endpoints far apart
// cannot overflow. From 0 to 10 at 0.26 gives 2.6, which is shown as 3.
int Mix(int from, int to, float t) {
    return RoundToInt(from + (double(to) - from) * t);
}

template <class T>
T Sum(const T& a, const T& b) {
    return a + b;
}
int Sum(int a, int b) {
    return SaturatingAdd(a, b);
}

template <class T>
struct ValueTween : TweenNode {
    std::function<T()> get;
    std::function<void(T)> set;
    // `given` is the caller's number, a goal or a change; `from` and `to` are the endpoints made
    // from it. `shown` is the tween's own last value, which a blendable tween needs to work out
    // its next step.
    T from{}, to{}, given{}, shown{};
    bool reversed = false;

    // Reads `from` when relative, so `from` must be set first, as `Begin` does.
    virtual T Goal() const { return relative ? Sum(from, given) : given; }

    void Begin() override {
        // After `Reverse` the endpoints are fixed. Reading again would take the value that it
        // jumped to for the start.
        if (!reversed) {
            from = get();
            to = Goal();
        }
        shown = from;
    }

    void Reverse() override {
        // Must run while `reversed` is still false, so that the endpoints get read. With a present
        // value of 5 and 8 given, the swap leaves `from` 8 and `to` 5, and 8 is written at once.
        Begin();
        std::swap(from, to);
        reversed = true;
        set(from);
    }

    void Show(int loop, float fraction) override {
        // An incremental tween adds the loop number to its progress: from 0 to 10, halfway through
        // loop 2, the factor is 2.5 and the value 25.
        const T value =
            Mix(from, to, Progress(loop, fraction) + (loopKind == Loop::Incremental ? float(loop) : 0));
        // A blendable tween adds only its change since the last step to whatever the getter
        // returns now. If it goes from 3 to 5 while something else has moved the value to 10, it
        // writes 12.
        const T previous = std::exchange(shown, value);
        set(blendable ? Sum(get(), value - previous) : value);
    }
};

struct AngleTween final : ValueTween<Vec3> {
    Vec3 Goal() const override {
        if (relative) return from + given;
        // The goal may lie outside 0..360 so that the plain interpolation takes the short way:
        // from 350 to a given 10 the difference is 20, and the goal becomes 370.
        return from +
               Vec3{DeltaAngle(from.x, given.x), DeltaAngle(from.y, given.y), DeltaAngle(from.z, given.z)};
    }
};

/// One of a transform's vectors.
struct Channel {
    Vec3 (Transform::*get)() const;
    void (Transform::*set)(Vec3);

    // Lets `SwingTween::Begin` tell whether two swings move the same vector.
    bool operator==(const Channel&) const = default;
};

constexpr Channel kPosition{&Transform::Position, &Transform::SetPosition};
constexpr Channel kLocalPosition{&Transform::LocalPosition, &Transform::SetLocalPosition};
constexpr Channel kAngles{&Transform::EulerAngles, &Transform::SetEulerAngles};
constexpr Channel kLocalAngles{&Transform::LocalEuler, &Transform::SetLocalEuler};
constexpr Channel kScale{&Transform::LocalScale, &Transform::SetLocalScale};

/// Swings a channel through a row of offsets that ends at zero.
struct SwingTween final : TweenNode {
    Ref<Object> object;
    Channel channel;
    // The first and last entries are zero, and `Swing` makes at least three, which `Show` relies
    // on when it indexes.
    std::vector<Vec3> offsets;
    // `rest` is the value the offsets are added to. `written` is what the channel read as after
    // the last write, so a different reading means that something else moved it.
    Vec3 rest, written;

    Vec3 Read() const { return ((*object).*channel.get)(); }

    // Completes other started swings of the same object and channel before reading the rest value.
    // It walks a copy of the running list, because completing runs callbacks, and these may launch
    // tweens.
    void Begin() override {
        // Taking another swing's offset for the rest value would leave the object displaced for good.
        for (const auto& other :
             std::vector(detail::RunningTweens().begin(), detail::RunningTweens().end())) {
            const auto* swing = dynamic_cast<SwingTween*>(other.get());
            if (swing && swing != this && swing->started && swing->object == object &&
                swing->channel == channel)
                Tween(other).Complete();
        }
        rest = written = Read();
    }

    void Show(int loop, float fraction) override {
        if (Read() != written) rest = Read(); // moved by someone else
        // The early swings are the quick ones.
        const float along = std::pow(Clamp01(Progress(loop, fraction)), 0.75f) * float(offsets.size() - 1);
        // With 10 swings, half the progress gives 0.5^0.75 * 10, about 5.95, so swing 5 is nearly
        // over. At the very end `along` is 10; the limit of 9 keeps `swing + 1` in range and lets
        // `t` reach 1, which shows the final zero offset.
        const auto swing = std::min(std::size_t(along), offsets.size() - 2);
        const float t = Evaluate(Ease::OutQuad, along - float(swing));
        ((*object).*channel.set)(rest + Mix(offsets[swing], offsets[swing + 1], t));
        // Read back rather than computed, since a setter and getter that convert, as for angles,
        // may return slightly different numbers. Those would pass for an outside move.
        written = Read();
    }
};

template <class Node, class T>
Tween Start(Owner owner, std::function<T()> get, std::function<void(T)> set, T to, float seconds) {
    const auto node = std::make_shared<Node>();
    node->get = std::move(get);
    node->set = std::move(set);
    node->given = to;
    return Tween(detail::Launch(node, owner, seconds));
}

template <class Node = ValueTween<Vec3>, class T>
Tween Whole(ObjectOf target, T (Transform::*get)() const, void (Transform::*set)(T), T to, float seconds) {
    // The target is dereferenced right here, so it has to exist when the tween is made.
    const Ref<Object> object = *target.Get();
    return Start<Node, T>(
        object, [=] { return ((*object).*get)(); }, [=](T value) { ((*object).*set)(value); }, to, seconds);
}

template <class Node = ValueTween<Vec3>>
Tween Whole(ObjectOf target, Channel channel, Vec3 to, float seconds) {
    return Whole<Node>(target, channel.get, channel.set, to, seconds);
}

template <class Vector>
Tween Axis(ObjectOf target, Vector (Transform::*get)() const, void (Transform::*set)(Vector), int axis,
           float to, float seconds) {
    const Ref<Object> object = *target.Get();
    const auto write = [=](float value) {
        // The whole vector is read afresh at each step and one component replaced, so tweens of
        // different axes, such as `MoveX` and `MoveY`, can run together.
        Vector vector = ((*object).*get)();
        vector[axis] = value;
        ((*object).*set)(vector);
    };
    return tween::Property<float>(
        object, [=] { return ((*object).*get)()[axis]; }, write, to, seconds);
}

Tween Axis(ObjectOf target, Channel channel, int axis, float to, float seconds) {
    return Axis(target, channel.get, channel.set, axis, to, seconds);
}

/// `offsetAt` gets the number of a swing and how much of the strength is left by then.
Tween Swing(ObjectOf target, Channel channel, float seconds, int vibrato,
            const std::function<Vec3(int, float)>& offsetAt) {
    const auto node = std::make_shared<SwingTween>();
    node->object = *target.Get();
    node->channel = channel;
    // `SwingTween::Show` eases each swing by itself, so the timeline as a whole starts out linear.
    node->ease = Ease::Linear;
    // 10 swings a second for 0.5 seconds make 5. At least 2 are needed to have one offset between
    // the two zeros; the upper bound limits the size of the row.
    const int swings = std::clamp(Saturate(float(vibrato) * seconds), 2, 1000);
    node->offsets.resize(swings + 1, Vec3{0});
    // Leaves the first and last offsets at zero. For 5 swings the strength left is 1, 0.8, 0.6 and
    // 0.4.
    for (int i = 0; i + 1 < swings; ++i) node->offsets[i + 1] = offsetAt(i, 1 - float(i) / float(swings));
    return Tween(detail::Launch(node, node->object, seconds));
}

// Even swings go along `punch`, odd ones against it, scaled by the elasticity. A punch of 10 over
// 5 swings with elasticity 0.5 gives 10, -4, 6, -2 and 0. `randomness` and `fadeOut` play no part.
Tween Punch(ObjectOf target, Channel channel, Vec3 punch, float seconds, Vibration vibration) {
    return Swing(target, channel, seconds, vibration.vibrato, [&](int swing, float left) {
        return punch * left * (swing % 2 ? -Clamp01(vibration.elasticity) : 1);
    });
}

Tween Shake(ObjectOf target, Channel channel, Vec3 strength, float seconds, Vibration vibration) {
    Vec3 direction = random::OnUnitSphere();
    return Swing(target, channel, seconds, vibration.vibrato, [&](int, float left) {
        const Vec3 axis = random::OnUnitSphere();
        // Each swing turns back from the one before and strays by a random angle, so `direction`
        // carries over between calls and they must come in order. The offsets are drawn once, so
        // every loop repeats them.
        direction = AngleAxis(random::Range(0.f, vibration.randomness), axis) * -direction;
        return direction * strength * (vibration.fadeOut ? left : 1);
    });
}

} // namespace

namespace tween {

template <class T>
Tween Property(Owner owner, std::function<T()> get, std::function<void(T)> set, T to, float seconds) {
    return Start<ValueTween<T>>(owner, std::move(get), std::move(set), to, seconds);
}

// The header only declares `Property`, so other sources link against these instances. A further
// value type needs its own line here.
template Tween Property(Owner, std::function<float()>, std::function<void(float)>, float, float);
template Tween Property(Owner, std::function<int()>, std::function<void(int)>, int, float);
template Tween Property(Owner, std::function<Vec2()>, std::function<void(Vec2)>, Vec2, float);
template Tween Property(Owner, std::function<Vec3()>, std::function<void(Vec3)>, Vec3, float);
template Tween Property(Owner, std::function<Color()>, std::function<void(Color)>, Color, float);

Tween Move(ObjectOf target, Vec3 to, float seconds) {
    return Whole(target, kPosition, to, seconds);
}
Tween MoveX(ObjectOf target, float to, float seconds) {
    return Axis(target, kPosition, 0, to, seconds);
}
Tween MoveY(ObjectOf target, float to, float seconds) {
    return Axis(target, kPosition, 1, to, seconds);
}
Tween MoveZ(ObjectOf target, float to, float seconds) {
    return Axis(target, kPosition, 2, to, seconds);
}
Tween LocalMove(ObjectOf target, Vec3 to, float seconds) {
    return Whole(target, kLocalPosition, to, seconds);
}
Tween LocalMoveX(ObjectOf target, float to, float seconds) {
    return Axis(target, kLocalPosition, 0, to, seconds);
}
Tween LocalMoveY(ObjectOf target, float to, float seconds) {
    return Axis(target, kLocalPosition, 1, to, seconds);
}
Tween LocalMoveZ(ObjectOf target, float to, float seconds) {
    return Axis(target, kLocalPosition, 2, to, seconds);
}
Tween Rotate(ObjectOf target, Vec3 to, float seconds) {
    return Whole<AngleTween>(target, kAngles, to, seconds);
}
Tween LocalRotate(ObjectOf target, Vec3 to, float seconds) {
    return Whole<AngleTween>(target, kLocalAngles, to, seconds);
}
Tween Scale(ObjectOf target, Vec3 to, float seconds) {
    return Whole(target, kScale, to, seconds);
}
Tween Scale(ObjectOf target, float to, float seconds) {
    return Scale(target, Vec3{to}, seconds);
}
Tween ScaleX(ObjectOf target, float to, float seconds) {
    return Axis(target, kScale, 0, to, seconds);
}
Tween ScaleY(ObjectOf target, float to, float seconds) {
    return Axis(target, kScale, 1, to, seconds);
}

Tween AnchorMove(ObjectOf target, Vec2 to, float seconds) {
    // The node type is named because the default one holds a `Vec3`.
    return Whole<ValueTween<Vec2>>(target, &Transform::AnchoredPosition, &Transform::SetAnchoredPosition, to,
                                   seconds);
}

Tween AnchorMoveX(ObjectOf target, float to, float seconds) {
    return Axis(target, &Transform::AnchoredPosition, &Transform::SetAnchoredPosition, 0, to, seconds);
}

Tween AnchorMoveY(ObjectOf target, float to, float seconds) {
    return Axis(target, &Transform::AnchoredPosition, &Transform::SetAnchoredPosition, 1, to, seconds);
}

Tween SizeDelta(ObjectOf target, Vec2 to, float seconds) {
    return Whole<ValueTween<Vec2>>(target, &Transform::SizeDelta, &Transform::SetSizeDelta, to, seconds);
}

Tween Jump(ObjectOf target, Vec3 to, float height, int jumps, float seconds) {
    const Ref<Object> object = *target.Get();
    // Shared, because the setter is copied into the tween before the start callback fills in the
    // position.
    const auto from = std::make_shared<Vec3>();
    const auto place = [=](float t) {
        // Each hop is a parabola that peaks at `height` in its middle. With 2 jumps, `t` 0.25
        // gives `hop` 0.5 and the full height, and `t` 0.5 is back on the straight line.
        const float hop = Repeat(t * float(jumps), 1);
        object->SetPosition(Mix(*from, to, t) + kUp * (4 * height * hop * (1 - hop)));
    };
    return Value(object, 0.f, 1, seconds, place).Eased(Ease::Linear).OnStart(object, [=] {
        *from = object->Position();
    });
}

Tween PunchPosition(ObjectOf target, Vec3 punch, float seconds, Vibration vibration) {
    return Punch(target, kLocalPosition, punch, seconds, vibration);
}
Tween PunchRotation(ObjectOf target, Vec3 punch, float seconds, Vibration vibration) {
    return Punch(target, kLocalAngles, punch, seconds, vibration);
}
Tween PunchScale(ObjectOf target, Vec3 punch, float seconds, Vibration vibration) {
    return Punch(target, kScale, punch, seconds, vibration);
}
Tween ShakePosition(ObjectOf target, Vec3 strength, float seconds, Vibration vibration) {
    return Shake(target, kLocalPosition, strength, seconds, vibration);
}
Tween ShakeRotation(ObjectOf target, Vec3 strength, float seconds, Vibration vibration) {
    return Shake(target, kLocalAngles, strength, seconds, vibration);
}
Tween ShakeScale(ObjectOf target, Vec3 strength, float seconds, Vibration vibration) {
    return Shake(target, kScale, strength, seconds, vibration);
}

} // namespace tween
} // namespace engine
