/*
 * Keeps the sound and vibration switches in step with the stored settings: a change toggles the
 * stored value first, and the switch is then drawn from what is read back. The cross promotion is
 * hidden while the screen is open and returns when it closes.
 */
#include "ui/screens/SettingsView.h"

#include "ui/screens/PlayerSettings.h"
#include "ui/screens/UI.h"

namespace quarn {

void SettingsData::Show(bool on) const {
    m_ActiveSceneObject->SetActive(on);
    m_UnactiveSceneObject->SetActive(!on);
}

void SettingsView::Show() {
    View::Show();
    ApplyVibration();
    PlayerSettings::ApplySound();
    m_SoundObjects.Show(PlayerSettings::IsSoundOn());
    Tarnmoss().HideCrossPromo();
}

void SettingsView::Hide() {
    View::Hide();
    Tarnmoss().ShowCrossPromo();
}

void SettingsView::ChangeSoundState() {
    PlayerSettings::ToggleSound();
    m_SoundObjects.Show(PlayerSettings::IsSoundOn());
}

void SettingsView::ChangeVibrateState() {
    PlayerSettings::ToggleVibration();
    ApplyVibration();
}

void SettingsView::ShowPrivacyPolicy() {
    UI::Instance()->ShowGDPR();
}

void SettingsView::ApplyVibration() {
    // Kept in a field so that VibrationActive answers without reading the stored setting.
    vibrationActive_ = PlayerSettings::IsVibrationOn();
    m_VibrationObjects.Show(vibrationActive_);
}

} // namespace quarn
