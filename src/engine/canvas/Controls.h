#pragma once

#include "engine/canvas/Graphics.h"
#include "engine/canvas/Pointer.h"

namespace engine {

/// What every control shares: it takes presses only while it, and every canvas group above, allows it.
class Selectable : public Component, public PressHandler {
public:
    bool interactable = true;

    bool IsInteractable() const;
    bool IsPressed() const;
};

class Button : public Selectable {
public:
    Event<> onClick;
};

class Toggle final : public Selectable {
public:
    /// Active while the toggle is on.
    Ref<Object> onMark;
    Event<bool> onValueChanged;

    bool IsOn() const;
    void SetOn(bool on, bool notify = true);
};

/// Stretches `fill` and moves `handle` along their parents, left to right.
class Slider : public Selectable, public DragHandler {
public:
    float minValue = 0, maxValue = 1;
    bool wholeNumbers = false;
    Ref<Object> fill, handle;
    Event<float> onValueChanged;

    float Value() const;
    float NormalizedValue() const;
    void SetValue(float value, bool notify = true);
};

/// One line that the player can type in after tapping it.
class InputField final : public Selectable {
public:
    Ref<Text> label;
    /// Shown while the field is empty.
    Ref<Object> placeholder;
    int characterLimit = 0;
    Event<const std::string&> onValueChanged, onEndEdit;

    const std::string& GetText() const;
    void SetText(std::string text, bool notify = true);
    bool IsFocused() const;
};

} // namespace engine
