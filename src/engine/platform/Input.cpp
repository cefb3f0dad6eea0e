/*
 * Queues input as it arrives and applies it at the start of a frame, so that the game reads one
 * steady picture per frame. The feed functions append changes; BeginFrame first clears what lasts
 * a single frame, then applies changes in order until one refuses. That one and all behind it
 * wait, so a quick press and release show in successive frames instead of cancelling out. Of the
 * fed input, only the gyroscope's rate skips the queue.
 */
#include "engine/platform/Input.h"

#include "engine/core/Static.h"
#include "engine/core/Time.h"

#include <deque>
#include <functional>
#include <optional>
#include <set>
#include <vector>

namespace engine::input {
namespace {

/// Applies one piece of input, or returns false because it would hide something that this frame already
/// shows. It then waits for the next frame, with everything behind it.
using Change = std::function<bool()>;

struct State {
    std::deque<Change> waiting;

    std::vector<Touch> touches;
    // The touch that the pointer follows. It is empty once that touch is gone, while the position
    // below stays.
    std::optional<int> pointerId;
    Vec2 pointerPosition{0};
    float scroll = 0;

    // A key stays in `held` until its release, but in `pressed` for one frame.
    std::set<Key> held, pressed;
    std::string typed;
    bool typing = false;

    std::optional<Vec3> rotationRate;
    Quat attitude;
};

Static<State> state;

// Covers the codes from 32 up to 255. Backspace, Enter, Escape and the arrows fall outside, so
// they can still be read while a text field is typing.
bool Types(Key key) {
    return key >= Key::Space && key < Key::Left;
}

bool IsOver(const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

// An empty id matches no touch. The result points into the vector, so it must not be kept once
// touches are added or erased.
Touch* FindTouch(std::optional<int> id) {
    const auto found = std::ranges::find(state->touches, id, &Touch::id);
    return found == state->touches.end() ? nullptr : &*found;
}

bool Begin(int id, Vec2 position) {
    // An id that ended this frame makes the new press wait until the old touch is dropped. A
    // second press of a touch still down is swallowed.
    if (const Touch* existing = FindTouch(id)) return !IsOver(*existing);
    state->touches.push_back({.id = id, .position = position});
    if (!state->pointerId) {
        state->pointerId = id;
        state->pointerPosition = position;
    }
    return true;
}

bool Continue(int id, Vec2 position, TouchPhase phase) {
    if (Touch* touch = FindTouch(id)) {
        // The frame of the press must show Began, so a move or release right behind it waits a
        // frame.
        if (touch->phase == TouchPhase::Began || IsOver(*touch)) return false;
        // A move to the same place leaves the touch stationary.
        if (phase != TouchPhase::Moved || position != touch->position) touch->phase = phase;
        // Several moves may land in one frame and add up: from 10 to 14 to 20 gives a delta of 10.
        touch->delta += position - touch->position;
        touch->position = position;
    }
    // With no pointer touch, any move carries the pointer along, as when a mouse hovers.
    if (state->pointerId.value_or(id) == id) state->pointerPosition = position;
    return true;
}

bool CancelAll() {
    if (std::ranges::count(state->touches, TouchPhase::Began, &Touch::phase) > 0) return false;
    for (Touch& touch : state->touches)
        if (!IsOver(touch)) touch.phase = TouchPhase::Canceled;
    return true;
}

bool PressKey(Key key) {
    const bool editsText = key == Key::Backspace || key == Key::Enter;
    // Text and keys are kept apart, so their order within a frame would be lost. Typing "ab",
    // Backspace, "c" therefore spreads over three frames.
    if (state->pressed.contains(key) || (editsText && !state->typed.empty())) return false;
    state->pressed.insert(key);
    state->held.insert(key);
    return true;
}

bool ReleaseKey(Key key) {
    if (state->pressed.contains(key)) return false;
    state->held.erase(key);
    return true;
}

bool AddText(const std::string& text) {
    // These two keys are never hidden by typing mode, so KeyPressed tells the truth here.
    if (KeyPressed(Key::Backspace) || KeyPressed(Key::Enter)) return false;
    state->typed += text;
    return true;
}

void ForgetLastFrame() {
    std::erase_if(state->touches, IsOver);
    for (Touch& touch : state->touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = Vec2{0};
    }
    // Comes after the erasing, so the pointer keeps its finished touch for the one frame in which
    // PointerReleased is true.
    if (!FindTouch(state->pointerId)) state->pointerId.reset();
    state->scroll = 0;
    state->pressed.clear();
    state->typed.clear();
}

} // namespace

Vec2 PointerPosition() {
    return state->pointerPosition;
}

bool PointerPressed() {
    const Touch* pointer = FindTouch(state->pointerId);
    return pointer && pointer->phase == TouchPhase::Began;
}

bool PointerHeld() {
    const Touch* pointer = FindTouch(state->pointerId);
    return pointer && !IsOver(*pointer);
}

bool PointerReleased() {
    const Touch* pointer = FindTouch(state->pointerId);
    return pointer && IsOver(*pointer);
}

std::span<const Touch> Touches() {
    return state->touches;
}

float ScrollDelta() {
    return state->scroll;
}

bool KeyPressed(Key key) {
    return state->pressed.contains(key) && !(state->typing && Types(key));
}

bool KeyHeld(Key key) {
    return state->held.contains(key) && !(state->typing && Types(key));
}

void SetTyping(bool typing) {
    state->typing = typing;
}

bool IsTyping() {
    return state->typing;
}

const std::string& TypedText() {
    return state->typed;
}

bool HasGyroscope() {
    return state->rotationRate.has_value();
}

Vec3 RotationRate() {
    return state->rotationRate.value_or(Vec3{0});
}

Quat Attitude() {
    return state->attitude;
}

void feed::Press(Vec2 position, int touchId) {
    state->waiting.push_back([=] { return Begin(touchId, position); });
}

void feed::Move(Vec2 position, int touchId) {
    state->waiting.push_back([=] { return Continue(touchId, position, TouchPhase::Moved); });
}

void feed::Release(Vec2 position, int touchId) {
    state->waiting.push_back([=] { return Continue(touchId, position, TouchPhase::Ended); });
}

void feed::CancelTouches() {
    state->waiting.push_back(CancelAll);
}

void feed::Scroll(float delta) {
    state->waiting.push_back([=] {
        state->scroll += delta;
        return true;
    });
}

void feed::KeyDown(Key key) {
    state->waiting.push_back([=] { return PressKey(key); });
}

void feed::KeyUp(Key key) {
    state->waiting.push_back([=] { return ReleaseKey(key); });
}

void feed::Type(std::string_view text) {
    // The text is copied, as the caller's characters may be gone when the change is applied.
    state->waiting.push_back([text = std::string(text)] { return AddText(text); });
}

void feed::Gyroscope(Vec3 rotationRate) {
    state->rotationRate = rotationRate;
}

void BeginFrame() {
    ForgetLastFrame();
    while (!state->waiting.empty() && state->waiting.front()()) state->waiting.pop_front();
    // Each frame adds one fixed step of rotation. Multiplying on the right turns about the
    // device's own axes, and normalising stops rounding errors from building up.
    if (HasGyroscope())
        state->attitude = glm::normalize(state->attitude * Quat(RotationRate() * time::kFixedStep));
}

} // namespace engine::input
