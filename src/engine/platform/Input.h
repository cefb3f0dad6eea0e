#pragma once

#include "engine/core/Math.h"

#include <span>
#include <string>

namespace engine {

/// Letters and digits are their upper-case characters: `Key{'D'}`.
enum class Key { Backspace = 8, Enter = 13, Escape = 27, Space = 32, Left = 256, Right, Up, Down, F1 };

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position, delta;
};

/// This frame's input, in screen pixels from the bottom left. The mouse is also the first touch, and the
/// first touch is the pointer. A press and its release never fall in one frame.
namespace input {

Vec2 PointerPosition();
bool PointerPressed();
/// True from the frame of the press up to, but not in, the frame of the release.
bool PointerHeld();
/// Also when the touch was cancelled.
bool PointerReleased();
std::span<const Touch> Touches();
float ScrollDelta();

/// While a text field has the keyboard, the keys that type (letters, digits, space) are its alone, and
/// read here as not pressed.
bool KeyPressed(Key key);
bool KeyHeld(Key key);
/// UTF-8.
const std::string& TypedText();
/// For text fields: they take the keyboard while focused.
void SetTyping(bool typing);
bool IsTyping();

bool HasGyroscope();
/// Radians a second about the device's axes, and the attitude that adds up to.
Vec3 RotationRate();
Quat Attitude();

/// What the window, the driver and tests tell the game. It shows from the next frame.
namespace feed {

void Press(Vec2 position, int touchId = 0);
void Move(Vec2 position, int touchId = 0);
void Release(Vec2 position, int touchId = 0);
void CancelTouches();
void Scroll(float delta);
void KeyDown(Key key);
void KeyUp(Key key);
void Type(std::string_view text);
void Gyroscope(Vec3 rotationRate);

} // namespace feed

/// The runtime's step.
void BeginFrame();

} // namespace input
} // namespace engine
