/*
 * Steps the enabled animators once a frame: triggers first, then the pose, the cues passed and the
 * end of the state. `Play`, triggers and a state's `next` all lead to `Enter`, which restarts the
 * state's time. It also counts the entry, so that a step can tell when a cue has moved the
 * animator elsewhere.
 */
#include "engine/anim/Animator.h"

namespace engine {
namespace {

Static<std::vector<Ref<Animator>>> enabledAnimators;

} // namespace

Animator& Animator::AddState(AnimatorState state) {
    states_.push_back(std::move(state));
    return *this;
}

Animator& Animator::AddTrigger(std::string trigger, std::string to, std::string from, float seconds) {
    triggers_.push_back({std::move(trigger), std::move(to), std::move(from), seconds});
    return *this;
}

void Animator::Play(std::string_view state) {
    // Without a dot, `npos` + 1 wraps to 0 and the whole name is kept. An unknown name restarts
    // the current state, to which `IndexOf` falls back.
    Enter(IndexOf(state.substr(state.rfind('.') + 1)));
}

void Animator::SetTrigger(std::string_view name) {
    if (std::ranges::find(triggers_, name, &Trigger::name) == triggers_.end())
        log::Error("{} has no trigger \"{}\"", Path(), name);
    for (Trigger& trigger : triggers_) trigger.isSet |= trigger.name == name;
}

void Animator::ResetTrigger(std::string_view name) {
    for (Trigger& trigger : triggers_) trigger.isSet &= trigger.name != name;
}

const AnimatorState* Animator::Current() const {
    return states_.empty() ? nullptr : &states_[current_];
}
const AnimatorState* Animator::Next() const {
    return next_ < 0 ? nullptr : &states_[next_];
}
float Animator::NormalizedTime() const {
    return Current() && Current()->seconds > 0 ? time_ / Current()->seconds : 1;
}

void Animator::OnEnable() {
    enabledAnimators->push_back(this);
}

void Animator::OnDisable() {
    std::erase(*enabledAnimators, Ref(this));
    if (object.IsActive()) return; // merely paused
    Enter(0);
    for (Trigger& trigger : triggers_) trigger.isSet = false;
}

int Animator::IndexOf(std::string_view state) const {
    const auto found = std::ranges::find(states_, state, &AnimatorState::name);
    if (found != states_.end()) return int(found - states_.begin());
    log::Error("{} has no state \"{}\"", Path(), state);
    return current_;
}

void Animator::Enter(int state) {
    current_ = state;
    next_ = -1;
    time_ = 0;
    ended_ = false;
    ++entries_;
}

void Animator::FollowTriggers(float delta) {
    const auto applies = [this](const Trigger& t) {
        return t.isSet && (t.from.empty() || t.from == Current()->name);
    };
    // The first that applies, in the order added, wins. During a transition it replaces the target
    // and the time left.
    if (const auto trigger = std::ranges::find_if(triggers_, applies); trigger != triggers_.end()) {
        ResetTrigger(trigger->name);
        next_ = IndexOf(trigger->to);
        transitionLeft_ = trigger->seconds;
    }
    // The old state plays on meanwhile: 0.25 seconds at steps of 0.1 enter on the third step. With
    // 0 seconds the new state is entered and advanced in this same step.
    if (IsInTransition() && (transitionLeft_ -= delta) <= 0) Enter(next_);
}

void Animator::Advance(float delta) {
    if (states_.empty()) return;
    FollowTriggers(delta);
    if (ended_) return;

    const AnimatorState& state = states_[current_];
    const int entry = entries_;
    const float before = std::exchange(time_, time_ + delta);
    // A state of no length cannot loop, as the cue sum divides by the length; it ends on its first
    // step.
    const bool loops = state.loops && state.seconds > 0;
    ended_ = !loops && time_ >= state.seconds;
    if (state.pose) state.pose(object, loops ? Repeat(NormalizedTime(), 1) : Clamp01(NormalizedTime()));

    for (const AnimatorState::Cue& cue : state.cues) {
        // In a loop, the cue's first turn at or after `before`: with a length of 1, a cue at 0.2
        // and a step from 2.9 to 3.3, ceil(2.7) is 3 and it is due at 3.2.
        const float due =
            cue.time + (loops ? std::ceil((before - cue.time) / state.seconds) * state.seconds : 0);
        // A cue right at the end of the step waits for the next one, unless the state ends here.
        if (due >= before && (due < time_ || ended_)) cue.action();
        if (entry != entries_) return;
    }
    if (!ended_) return;
    // Listeners hear of the end with the next state already entered, so a `Play` of theirs has the
    // last word.
    if (!state.next.empty()) Play(state.next);
    stateEnded.Raise(state.name);
}

void Animator::AdvanceAll() {
    // A copy, since callbacks may enable or disable animators and so change the list.
    for (const Ref<Animator> animator : std::vector(*enabledAnimators)) {
        if (!animator->IsActiveAndEnabled()) continue;
        const float delta = animator->unscaled ? time::UnscaledDelta() : time::Delta();
        Guarded(animator, [&] { animator->Advance(delta * animator->speed); });
    }
}

} // namespace engine
