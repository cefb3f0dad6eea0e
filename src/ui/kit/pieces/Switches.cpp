/*
 * Small components that switch objects, raise an event or play a haptic when they are enabled,
 * disabled or called. The delayed ones start their wait in OnEnable, and what happens later is
 * held in a callback.
 */
#include "ui/kit/pieces/Switches.h"

#include "framework/config/RemoteConfigsLoader.h"
#include "framework/services/HapticController.h"
#include "ui/screens/UI.h"
#include "ui/screens/navbar/MainMenuMode.h"

namespace quarn {
namespace {

void SetAllActive(const std::vector<Ref<Object>>& objects, bool active) {
    for (const Ref<Object> each : objects)
        if (each) each->SetActive(active);
}

/// Absent while the scene of that menu is not loaded.
Ref<AudioSource> MenuClick() {
    // The config decides which menu's click is used, and null here means that the toggle stays
    // silent.
    if (Remote::WyxCasualUIConfig->IsSagaMapMainMenu) {
        const auto menu = SagaMapMainMenuManager::Instance();
        return menu ? menu->ClickAudioSource : nullptr;
    }
    return UI::Instance() ? UI::Instance()->click : nullptr;
}

} // namespace

namespace Skarnel::Tools {

// The swap goes one way, so running it at several of the chosen moments ends in the same state.
void SwitchActivateOnAB::SwitchOnAB() {
    if (defaultObject) defaultObject->SetActive(false);
    if (abObject) abObject->SetActive(true);
}

void SwitchActivateOnAB::SwitchIf(bool asked) {
    if (asked) CheckIfSelectedAB();
}

void DelayedActionWhenEnabled::OnEnable() {
    tween::DelayedCall(this, delay, [this] { action.Raise(); });
}

void HapticWhenEnabled::OnEnable() {
    tween::DelayedCall(this, delay, [this] { Play(); });
}

void HapticWhenEnabled::Play() const {
    switch (hapticType) {
    case Haptic::Light: return HapticController::Instance()->DoHapticLight();
    case Haptic::Medium: return HapticController::Instance()->DoHapticMedium();
    case Haptic::Heavy: return HapticController::Instance()->DoHapticHeavy();
    default: return;
    }
}

} // namespace Skarnel::Tools

void CleanUI::OnEnable() {
    Invoke(Delay, [this] { SetAllActive(ObjectsToHideWhenEnabled, false); });
}

void CleanUI::OnDisable() {
    // This list is separate from the hidden one: an object that was hidden comes back here only if
    // it is listed in both.
    SetAllActive(ObjectsToShowWhenDisabled, true);
}

void ToggleSceneObject::ToggleTarget(Ref<Object> target) const {
    // Flips the target's own flag, so a target under an inactive parent changes state without
    // being seen to.
    target->SetActive(!target->IsActiveSelf());
    if (const Ref<AudioSource> click = playClickSound ? MenuClick() : nullptr) click->Play();
}

} // namespace quarn
