#pragma once

#include "framework/base/View.h"

namespace quarn {

/// The two looks of a switch.
struct SettingsData {
    Ref<Object> m_ActiveSceneObject, m_UnactiveSceneObject;

    void Show(bool on) const;
};

struct SoundData {
    Sprite m_ActiveSoundSprite, m_UnActiveSoundSprite;
};

struct VibrationData {
    Sprite m_ActiveVibrationSprite, m_UnActiveVibrationSprite;
};

/// The settings screen: sound, vibration and the way to the privacy settings.
class SettingsView final : public View<SettingsView> {
public:
    SettingsData m_SoundObjects, m_VibrationObjects;

    void Show() override;
    void Hide() override;

    void ChangeSoundState();
    void ChangeVibrateState();
    void ShowPrivacyPolicy();
    bool VibrationActive() const { return vibrationActive_; }

private:
    void OnFirstFrame() override { ApplyVibration(); }
    void ApplyVibration();

    bool vibrationActive_ = false;
};

} // namespace quarn
