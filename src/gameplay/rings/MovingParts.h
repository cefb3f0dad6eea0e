#pragma once

#include "framework/Prelude.h"

// Parts of a ring that move: when the ball tells them to, or by themselves.
namespace quarn {

enum class Direction { Right = -1, Left = 1 };
enum class ButtonState { On = 1, Off = -1 };
enum class MovementType { Scale, Rotate };

/// A ring that jumps and turns about half way round each time it is set off, and in the end breaks.
class PlatformMovementReaction final : public Component {
public:
    float duration = 0.25f;
    /// The last turn.
    float angle = 45;
    /// Upwards, at each move.
    float distance = 0;
    int steps = 3;
    /// These stay on the pole.
    std::vector<Ref<Object>> objectToLeave;

    void Triggered(Direction direction);
    void GetReady() { ready = true; }
    void Break();

private:
    void OnFirstFrame() override;

    int count = 0;
    bool ready = true;
    float audioPitch = 1;
};

/// A cell of a moving ring, right under its root, that sets it off.
class MovingObstacleTrigger final : public Component {
public:
    Direction direction = Direction::Right;

private:
    void OnFirstFrame() override;
    void OnTriggerEnter(Collider& other) override;

    Ref<PlatformMovementReaction> platformMovementReaction;
};

/// Slides parts of a ring in and out along their x, or round the pole: at a switch's word, or to and fro.
class PlatformSwitchReaction final : public Component {
public:
    /// Moves by itself.
    bool auto_ = false;
    /// Without it there is no way back: every move goes the same way.
    bool flipDirection = true;
    std::vector<Ref<Object>> reactivePart, reactivePartReversed;
    float duration = 0.25f;
    /// In scale or in degrees.
    float distance = 45;
    float delay = 1;
    MovementType movementType = MovementType::Scale;
    Direction startDirection = Direction::Left;
    Event<> moved;

    void Move(Direction way);
    void Triggered(Direction way) { Move(way); }
    void ButtonChange(ButtonState state);
    Direction FlipDirection(Direction way) const;
    void ScaleMovement(Direction way);
    void RotateMovement(Direction way);
    /// Puts the reversed parts in the opposite pose.
    void PrepareReversedParts();

private:
    void OnFirstFrame() override;
    Routine MovementRoutine();
    /// Calls `move` with each part and how far it goes.
    void ForEachPart(Direction way, const std::function<void(Ref<Object>, float)>& move) const;

    Direction direction = Direction::Left;
};

/// Flashes the mesh of a switch, and of what it moves, until the switch is thrown.
class SwitchColorLerp final : public Component {
public:
    /// Optional.
    Ref<MeshRenderer> movingPlatform;
    bool autoStart = true;
    bool flashing = false;

    void StopFlashing();
    void SwitchState(ButtonState state);

private:
    void OnFirstFrame() override;
    void OnUpdate() override;

    MaterialPtr myMaterial;
    Color BaseColor, InterpolatingColor;
};

/// A lever, which works once.
class SwitchTrigger final : public Component {
public:
    Ref<Object> handle;
    Ref<SwitchColorLerp> switchColor;
    /// Optional.
    Ref<PlatformSwitchReaction> platformSwitchReaction;
    float duration = 0.25f, angle = 45;
    int direction = 1;
    bool used = false;

private:
    void OnTriggerEnter(Collider& other) override;
};

/// A button, right under its ring's root, that goes down at one touch and up at the next.
class ButtonSwitchTrigger final : public Component {
public:
    Ref<Object> button;
    float duration = 0.25f, distance = 45;
    ButtonState buttonState = ButtonState::Off;

private:
    void OnFirstFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void ButtonSwitchState();

    Ref<PlatformSwitchReaction> platformSwitchReaction;
    Ref<SwitchColorLerp> switchColorLerp;
};

/// Trembles, then turns `axe` on about its x, over and over.
class FlippingObstacle final : public Component {
public:
    Ref<Object> axe;
    Direction direction = Direction::Right;
    float duration = 0.25f, angle = 90, delay = 0.5f;
    Ease ease = Ease::Linear;
    bool isAuto = false;
    Event<> flipped;

private:
    void OnFirstFrame() override;
    Routine FlipRoutine();
    void Flip();

    /// Where the last flip ends. Each is counted from here, so that no tremble ever adds up.
    Quat rest_;
};

} // namespace quarn
