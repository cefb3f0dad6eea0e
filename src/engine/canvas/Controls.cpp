/*
 * Turns pointer and keyboard input into the values of buttons, toggles, sliders and text fields.
 * Input handlers check IsInteractable and then go through the same setters that other code calls,
 * SetOn, SetValue and SetText. These store the value, update the objects that display it and only
 * then raise the change event, so listeners find the control up to date.
 */
#include "engine/canvas/Controls.h"

#include "engine/canvas/Canvas.h"
#include "engine/platform/Input.h"

namespace engine {
namespace {

constexpr double kCaretBlinkSeconds = 1;

// In UTF-8 the bytes after a character's first have the form 10xxxxxx. Of the two bytes of "é", C3
// and A9, only C3 counts.
bool StartsCharacter(char byte) {
    return (byte & 0xC0) != 0x80;
}

int CharacterCount(std::string_view text) {
    return int(std::ranges::count_if(text, StartsCharacter));
}

std::string FirstCharacters(std::string text, int count) {
    // The count drops only at first bytes, so no character is split: 2 of "aéb" stops at "b" and
    // keeps "aé". Empty text stays empty even for a count of -1.
    const auto end =
        std::ranges::find_if(text, [&](char byte) { return StartsCharacter(byte) && count-- <= 0; });
    text.erase(end, text.end());
    return text;
}

} // namespace

bool Selectable::IsInteractable() const {
    for (Ref<Object> each = object; each; each = each->Parent()) {
        const auto* group = each->TryGet<CanvasGroup>();
        if (group && group->IsEnabled() && !group->interactable) return false;
    }
    return interactable;
}

void Button::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) onClick.Raise();
}

void Toggle::SetOn(bool on, bool notify) {
    const bool changed = std::exchange(on_, on) != on;
    // Done even without a change, so that OnEnable can put the mark right without raising the
    // event.
    if (onMark) onMark->SetActive(on);
    if (changed && notify) onValueChanged.Raise(on);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) SetOn(!on_);
}

float Slider::Allowed(float value) const {
    if (std::isnan(value)) return minValue;
    // The minimum is applied last and wins if the limits are crossed. With whole numbers from 0 to
    // 10, 3.6 gives 4 and 12 gives 10.
    return std::max(minValue, std::min(wholeNumbers ? std::round(value) : value, maxValue));
}

float Slider::Value() const {
    // Limited again on reading, since the public limits may have changed after the value was
    // stored.
    return Allowed(value_);
}

float Slider::NormalizedValue() const {
    return maxValue > minValue ? InverseLerp(minValue, maxValue, Value()) : 0;
}

void Slider::SetValue(float value, bool notify) {
    const float before = Value();
    value_ = Allowed(value);
    Show();
    if (value_ != before && notify) onValueChanged.Raise(value_);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    // Must be saved before OnDrag, which moves the value to the pointer at once.
    valueAtPress_ = value_;
    OnDrag(event);
}

bool Slider::TakesDrag(const PointerEvent& event) {
    if (std::abs(event.delta.x) >= std::abs(event.delta.y)) return true;
    // This raises the event too, so listeners also hear of the way back.
    SetValue(valueAtPress_);
    return false;
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!IsInteractable()) return;
    const Ref<Object> mover = handle ? handle : fill;
    const Rect track = (mover ? *mover->Parent() : object).WorldRect();
    // On a track from 100 to 500, a pointer at 200 is a quarter along, which gives 2.5 for limits
    // of 0 and 10.
    SetValue(Lerp(minValue, maxValue,
                  InverseLerp(track.min.x, track.max.x, canvas::FromScreen(event.position).x)));
}

void Slider::OnLateUpdate() {
    // Catches changed limits as well. The initial -1 is no normalized value, so the first pass
    // shows the slider.
    if (NormalizedValue() != shown_) Show();
}

void Slider::Show() {
    shown_ = NormalizedValue();
    if (handle) handle->SetAnchors({shown_, handle->AnchorMin().y}, {shown_, handle->AnchorMax().y});
    if (!fill) return;
    if (Image* image = fill->TryGet<Image>(); image && image->type == Image::Type::Filled) {
        image->fillAmount = shown_;
    } else {
        fill->SetAnchors({0, fill->AnchorMin().y}, {shown_, fill->AnchorMax().y});
    }
}

void InputField::SetText(std::string text, bool notify) {
    // Unsigned, because bytes of multi-byte characters could be negative as plain char and be
    // erased with the control characters.
    std::erase_if(text, [](unsigned char byte) { return byte < ' '; });
    if (characterLimit > 0) text = FirstCharacters(std::move(text), characterLimit);
    const bool changed = std::exchange(text_, text) != text;
    Show();
    // Listeners get the local copy, which stays the same if one of them sets the text again.
    if (changed && notify) onValueChanged.Raise(text);
}

void InputField::OnPointerClick(const PointerEvent&) {
    if (!IsInteractable()) return EndEdit();
    focused_ = true;
    input::SetTyping(true);
}

void InputField::OnUpdate() {
    if (!focused_) return;
    std::string edited = text_ + input::TypedText();
    if (input::KeyPressed(Key::Backspace)) edited = FirstCharacters(edited, CharacterCount(edited) - 1);
    // Runs on each focused frame, which also keeps the caret blinking; unchanged text raises
    // nothing. Coming before the checks below, it keeps what was typed along with Enter.
    SetText(std::move(edited));

    const bool pressedElsewhere = input::PointerPressed() && !IsPressed();
    if (pressedElsewhere || input::KeyPressed(Key::Enter) || input::KeyPressed(Key::Escape)) EndEdit();
}

void InputField::EndEdit() {
    // Clearing the flag first makes repeated calls harmless, such as a listener disabling the
    // field while `onEndEdit` is raised.
    if (!std::exchange(focused_, false)) return;
    input::SetTyping(false);
    Show();
    onEndEdit.Raise(std::string(text_));
}

void InputField::Show() {
    if (placeholder) placeholder->SetActive(text_.empty() && !focused_);
    if (!label) return;
    // The caret blinks by turning clear, so that the words do not shift.
    const bool lit = std::fmod(time::Unscaled(), kCaretBlinkSeconds) < kCaretBlinkSeconds / 2;
    label->text = text_ + (!focused_ ? "" : lit ? "|" : "<color=#00000000>|</color>");
}

} // namespace engine
