#pragma once

#include "engine/scene/Object.h"

namespace engine {

/// One thing that an animator can play.
struct AnimatorState {
    /// Called when the state passes `time` seconds.
    struct Cue {
        float time;
        Action action;
    };

    std::string name;
    float seconds = 0;
    /// Poses the animator's object, and whatever else it captured, for a time of 0..1.
    std::function<void(Object& object, float t)> pose;
    bool loops = false;
    /// The state that follows; without one the last pose stays.
    std::string next;
    std::string tag;
    std::vector<Cue> cues;
};

/// Plays named states. The first one added plays from the start whenever the object is activated.
class Animator final : public Component {
public:
    float speed = 1;
    bool unscaled = false;
    /// Raised with the name of a state that has played to its end.
    Event<const std::string&> stateEnded;

    Animator& AddState(AnimatorState state);
    /// `SetTrigger(trigger)` leads to the state `to`, after a transition of `seconds`. With `from` it does
    /// so only in that state, and waits for it otherwise.
    Animator& AddTrigger(std::string trigger, std::string to, std::string from = {}, float seconds = 0);

    /// Starts a state from its beginning. A layer in front of the name, "Base Layer.Splash", is ignored.
    void Play(std::string_view state);
    void SetTrigger(std::string_view trigger);
    void ResetTrigger(std::string_view trigger);

    /// Null when there is no state, or no transition under way.
    const AnimatorState* Current() const;
    const AnimatorState* Next() const;
    bool IsInTransition() const { return Next() != nullptr; }
    /// 1 at the end of the current state; goes on counting through loops.
    float NormalizedTime() const;

    /// The runtime's step.
    static void AdvanceAll();

private:
    struct Trigger {
        std::string name, to, from;
        float seconds;
        bool isSet = false;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Advance(float delta);
    void FollowTriggers(float delta);
    void Enter(int state);
    int IndexOf(std::string_view state) const;

    std::vector<AnimatorState> states_;
    std::vector<Trigger> triggers_;
    int current_ = 0, next_ = -1;
    float time_ = 0, transitionLeft_ = 0;
    int entries_ = 0; // tells a step that one of its callbacks changed the state
    bool ended_ = false;
};

} // namespace engine
