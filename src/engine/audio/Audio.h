#pragma once

#include "engine/scene/Object.h"

namespace engine {

/// Plays a sound, named after its recipe in "sounds/". Without a sound card it keeps time in silence.
class AudioSource final : public Component {
public:
    std::string clip;
    float volume = 1, pitch = 1;
    bool loops = false;
    bool playsOnEnable = false;

    explicit AudioSource(std::string clip = {});

    /// Starts the clip over, unless the object is out of view (see `canvas::IsOutOfView`): what the player
    /// cannot see makes no sound. It stops when the object is deactivated.
    void Play();
    /// Plays a clip over whatever is playing, with this source's pitch and volume.
    void PlayOneShot(std::string_view oneShotClip, float volumeScale = 1);
    void Stop();
    bool IsPlaying() const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

namespace audio {

/// Plays a sound to its end, whatever happens to the scene.
void Play(std::string_view clip, float volume = 1, float pitch = 1);
/// The same, for a sound that comes from an object: none when the player cannot see it.
void Play(const Object& from, std::string_view clip, float volume = 1, float pitch = 1);

float ListenerVolume();
void SetListenerVolume(float volume);

/// Raised with the name of every clip that starts.
inline Event<std::string_view> played;

/// Lets this launch be heard. The sound card opens in the background; until then, and without one, all is
/// silent.
void OpenSpeaker();
/// The runtime's step, which also runs while the game is suspended.
void Advance(float realSeconds);

} // namespace audio
} // namespace engine
