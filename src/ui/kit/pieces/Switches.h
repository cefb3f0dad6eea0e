#pragma once

#include "framework/Prelude.h"

namespace quarn {

namespace Skarnel::Tools {

/// Swaps one object for its variant, at the moments asked for.
class SwitchActivateOnAB final : public Component {
public:
    /// Either may be absent.
    Ref<Object> defaultObject, abObject;
    bool onCreation = false, onFirstFrame = false, onEnabled = false;

    void CheckIfSelectedAB() { SwitchOnAB(); }
    void SwitchOnAB();

private:
    void OnCreate() override { SwitchIf(onCreation); }
    void OnFirstFrame() override { SwitchIf(onFirstFrame); }
    void OnEnable() override { SwitchIf(onEnabled); }
    void SwitchIf(bool asked);
};

/// Raises `action` some real seconds after each time it is enabled.
class DelayedActionWhenEnabled final : public Component {
public:
    float delay = 0;
    Event<> action;

private:
    void OnEnable() override;
};

/// Plays an impact some real seconds after each time it is enabled. The other haptics play nothing.
class HapticWhenEnabled final : public Component {
public:
    Haptic hapticType = Haptic::Light;
    float delay = 0;

private:
    void OnEnable() override;
    void Play() const;
};

} // namespace Skarnel::Tools

/// Clears other things away while its object shows.
class CleanUI final : public Component {
public:
    /// The hiding comes after these scaled seconds, even if this is disabled by then.
    float Delay = 0;
    std::vector<Ref<Object>> ObjectsToHideWhenEnabled, ObjectsToShowWhenDisabled;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// For a button that shows and hides something.
class ToggleSceneObject final : public Component {
public:
    bool playClickSound = false;

    void ToggleTarget(Ref<Object> target) const;
};

/// Holds the text that shows a balance.
class SoftCurrencyHolder final : public Component {
public:
    Ref<engine::Text> Text;

    void UpdateSoftCurrencyText(std::string text) { Text->text = std::move(text); }
};

/// Marks the object that rewards are animated on.
class RewardAnimator final : public Component {};

} // namespace quarn
