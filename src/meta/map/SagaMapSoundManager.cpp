/*
 * Keeps a copy of the player's sound setting, and plays, finds or stops the map's audio sources
 * from one list.
 */
#include "meta/map/SagaMapSoundManager.h"

#include "framework/flow/SceneLoader.h"
#include "ui/screens/PlayerSettings.h"

namespace quarn {

void SagaMapSoundManager::OnCreate() {
    ReadSoundSwitch();
    // A change in the settings reaches this copy the next time the map is shown.
    SceneLoader::Instance()->sagaMapShowed.Add(this, &SagaMapSoundManager::ReadSoundSwitch);
}

void SagaMapSoundManager::ReadSoundSwitch() {
    soundsOn = PlayerSettings::IsSoundOn();
}

void SagaMapSoundManager::PlaySoundEffect(SagaMapSoundEffectType type) {
    if (!soundsOn) return;
    // The first enabled entry of the type wins; a disabled one is passed over, so a later entry of
    // the same type can still sound.
    for (const SagaMapSoundEffectData& effect : allEffects)
        if (effect.soundEffectType == type && effect.soundIsEnabled) return effect.soundAudioSource->Play();
}

Ref<AudioSource> SagaMapSoundManager::GetAudioSouceForType(SagaMapSoundEffectType type) const {
    const auto effect = std::ranges::find(allEffects, type, &SagaMapSoundEffectData::soundEffectType);
    return effect == allEffects.end() ? nullptr : effect->soundAudioSource;
}

void SagaMapSoundManager::StopAllPlayingSounds() {
    for (const SagaMapSoundEffectData& effect : allEffects)
        if (effect.soundIsEnabled) effect.soundAudioSource->Stop();
}

void SagaMapSoundManager::LazyPlayAudioClip(std::string_view clip, bool stopAllOtherAudioSources) {
    if (stopAllOtherAudioSources) StopAllPlayingSounds();
    audio::Play(clip);
}

} // namespace quarn
