#pragma once

#include "engine/canvas/Graphics.h"
#include "engine/canvas/Pointer.h"

namespace engine {

/// What every control shares: it takes presses only while it, and every canvas group above, allows it.
class Selectable : public Component, public PressHandler {
public:
    bool interactable = true;

    bool IsInteractable() const;
    bool IsPressed() const { return pressed_; }

    void OnPointerDown(const PointerEvent&) override { pressed_ = IsInteractable(); }
    void OnPointerUp(const PointerEvent&) override { pressed_ = false; }

private:
    bool pressed_ = false;
};

/// Raises `onClick` when it is tapped.
class Button : public Selectable {
public:
    Event<> onClick;

    void OnPointerClick(const PointerEvent& event) override;
};

/// Flips between on and off when it is tapped.
class Toggle final : public Selectable {
public:
    /// Active while the toggle is on.
    Ref<Object> onMark;
    Event<bool> onValueChanged;

    bool IsOn() const { return on_; }
    void SetOn(bool on, bool notify = true);

    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnEnable() override { SetOn(on_); }

    bool on_ = false;
};

/// Stretches `fill` and moves `handle` along their parents, left to right. A fill that is a filled image
/// gets its `fillAmount` set instead.
class Slider : public Selectable, public DragHandler {
public:
    float minValue = 0, maxValue = 1;
    bool wholeNumbers = false;
    Ref<Object> fill, handle;
    Event<float> onValueChanged;

    float Value() const;
    float NormalizedValue() const;
    void SetValue(float value, bool notify = true);

    void OnPointerDown(const PointerEvent& event) override;
    /// A drag more across the track than along it goes to whatever lies above, such as a scrolling list, and
    /// the value goes back to where it was before the press.
    bool TakesDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    void OnLateUpdate() override;
    float Allowed(float value) const;
    void Show();

    float value_ = 0, valueAtPress_ = 0;
    float shown_ = -1;
};

/// One line that the player can type in after tapping it.
class InputField final : public Selectable {
public:
    Ref<Text> label;
    /// Shown while the field is empty.
    Ref<Object> placeholder;
    int characterLimit = 0;
    Event<const std::string&> onValueChanged, onEndEdit;

    const std::string& GetText() const { return text_; }
    void SetText(std::string text, bool notify = true);
    bool IsFocused() const { return focused_; }

    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnEnable() override { Show(); }
    void OnDisable() override { EndEdit(); }
    void OnUpdate() override;
    void EndEdit();
    void Show();

    std::string text_;
    bool focused_ = false;
};

} // namespace engine
