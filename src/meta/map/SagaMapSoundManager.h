#pragma once

#include "framework/base/Singleton.h"

namespace quarn {

enum class SagaMapSoundEffectType { Select, Bounce, Play, SmallStar, ChestOpenning, BigStar };

/// One of the map's sounds.
struct SagaMapSoundEffectData {
    SagaMapSoundEffectType soundEffectType = SagaMapSoundEffectType::Select;
    Ref<AudioSource> soundAudioSource;
    bool soundIsEnabled = true;
};

/// Plays the map's sounds while the player's switch is on.
class SagaMapSoundManager final : public SingletonMB<SagaMapSoundManager> {
public:
    std::vector<SagaMapSoundEffectData> allEffects;
    bool soundsOn = true;

    void ReadSoundSwitch();
    void PlaySoundEffect(SagaMapSoundEffectType type);
    /// Enabled or not.
    Ref<AudioSource> GetAudioSouceForType(SagaMapSoundEffectType type) const;
    void StopAllPlayingSounds();
    void LazyPlayAudioClip(std::string_view clip, bool stopAllOtherAudioSources);

private:
    void OnCreate() override;
};

inline void PlayMapSound(SagaMapSoundEffectType type) {
    if (const auto sounds = SagaMapSoundManager::Instance()) sounds->PlaySoundEffect(type);
}

} // namespace quarn
