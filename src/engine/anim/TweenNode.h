#pragma once

#include "engine/anim/Tween.h"

namespace engine::detail {

/// The timing that every kind of tween shares. A kind says what a moment of its timeline looks like.
struct TweenNode {
    Owner owner, target;
    std::string id;
    float delay = 0;
    /// Of one loop.
    float seconds = 0;
    int loops = 1;
    Loop loopKind = Loop::Restart;
    Ease ease = Ease::OutQuad;
    float overshoot = kDefaultOvershoot;
    std::optional<AnimationCurve> curve;
    bool relative = false, blendable = false, unscaled = false;
    std::vector<Action> onStart, onUpdate, onStep, onComplete;

    /// Counts the delay too.
    double elapsed = 0;
    int loopsDone = 0;
    bool paused = false, started = false, finished = false, killed = false;
    /// Played by a sequence rather than by the clock.
    bool nested = false;

    virtual ~TweenNode() = default;

    bool IsAlive() const { return !killed && owner && (nested || !finished); }
    double Length() const { return loops == kForever ? kInfinity : double(seconds) * loops; }
    /// Shows the tween as it is at `time`, running the callbacks on the way forward.
    void Seek(double time);
    /// Shows the start values again, without callbacks.
    void Rewind();
    /// The eased progress at a fraction of a loop, which runs backwards in a yoyo's odd loops.
    float Progress(int loop, float fraction) const;

    /// Reads the start values.
    virtual void Begin() {}
    virtual void Show(int /*loop*/, float /*fraction*/) {}
    virtual void ShowStart() { Show(0, 0); }
    virtual void Reverse() {}
};

/// Hands a new tween to the clock.
std::shared_ptr<TweenNode> Launch(std::shared_ptr<TweenNode> node, Owner owner, float seconds);
std::span<const std::shared_ptr<TweenNode>> RunningTweens();

} // namespace engine::detail
