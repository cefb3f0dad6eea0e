/*
 * Plays named sounds and keeps their time by itself, so that playing and ending work alike with or
 * without a sound card. `Start` loads a clip on first use, announces it and passes it to the
 * speaker if there is one. `AudioSource::Play` keeps the resulting voice in the shared mixer,
 * where `Advance` updates it until its time is up; sounds from `audio::Play` are not tracked. The
 * speaker opens in the background and is picked up by `Advance`.
 */
#include "engine/audio/Audio.h"

#include "engine/Runtime.h"
#include "engine/audio/Speaker.h"
#include "engine/canvas/Canvas.h"
#include "engine/core/Assets.h"

#include <SDL_audio.h>

#include <cstring>

namespace engine {
namespace audio {
namespace {

constexpr float kLowestPitch = 0.05f, kHighestPitch = 8;

/// The clip that a source is playing. It keeps its own time, so the game runs the same when nothing is heard.
struct Voice {
    Ref<const AudioSource> source;
    float secondsLeft = 0;
    // 0 when there was no speaker at the start; such a voice stays silent to its end, even if a
    // speaker opens meanwhile.
    Speaker::Ticket ticket = 0;
};

// State shared by all sources. `Speaker::BufferOf` knows clips by their address, so `clips` must
// be a container that does not move its elements, as a map does not.
struct Mixer {
    /// A clip that failed to load stays here, empty, so that it is reported once.
    std::map<std::string, Clip, std::less<>> clips;
    std::vector<Voice> voices;
    float volume = 1;
    std::future<std::unique_ptr<Speaker>> opening;
    std::unique_ptr<Speaker> speaker;
};

Static<Mixer> mixer;

Clip Load(std::string_view name) {
    const std::string file = fmt::format("sounds/{}.wav", name);
    const auto path = assets::Find(file);
    if (!path) {
        log::Error("Unknown sound \"{}\": there is no {}", name, file);
        return {};
    }
    SDL_AudioSpec format{};
    Uint8* bytes = nullptr;
    Uint32 size = 0;
    Clip clip;
    // Takes only samples that can be copied as they are: 16-bit in the machine's byte order, one
    // channel, and at least one whole sample.
    if (SDL_LoadWAV(path->c_str(), &format, &bytes, &size) && format.format == AUDIO_S16SYS &&
        format.channels == 1 && size > 1) {
        clip = {format.freq, std::vector<std::int16_t>(size / 2)};
        std::memcpy(clip.samples.data(), bytes, clip.samples.size() * 2);
    } else {
        log::Error("{}: not a 16-bit mono WAV file", file);
    }
    // Also reached when loading failed; SDL ignores a null pointer here.
    SDL_FreeWAV(bytes);
    return clip;
}

Speaker::Tone SafeTone(float volume, float pitch, bool loops = false) {
    // The comparison is written so that NaN falls to the lowest pitch too. Pitches of 0 and -1
    // become 0.05, and 20 becomes 8. A pitch above zero makes sure that a voice's time runs down.
    return {Clamp01(volume), pitch > kLowestPitch ? std::min(pitch, kHighestPitch) : kLowestPitch, loops};
}

Speaker::Tone ToneOf(const AudioSource& source) {
    // Short sounds may ring out while the game is suspended, but a loop would drone on.
    const bool muted = source.loops && application::IsSuspended();
    return SafeTone(muted ? 0 : source.volume, source.pitch, source.loops);
}

std::optional<Voice> Start(std::string_view name, Speaker::Tone tone) {
    if (name.empty()) return std::nullopt;
    auto found = mixer->clips.find(name);
    // A failed load is stored as well, so later calls find the empty clip and stop below without
    // touching the disk.
    if (found == mixer->clips.end()) found = mixer->clips.emplace(name, Load(name)).first;
    const Clip& clip = found->second;
    if (clip.samples.empty()) return std::nullopt;

    // Raised whether or not a speaker exists.
    played.Raise(name);
    return Voice{.secondsLeft = clip.Seconds(),
                 .ticket = mixer->speaker ? mixer->speaker->Start(clip, tone) : 0};
}

void Silence(const Voice& voice) {
    if (mixer->speaker) mixer->speaker->Stop(voice.ticket);
}

/// False once the voice is over.
bool Continue(Voice& voice, float seconds) {
    if (!voice.source) {
        Silence(voice);
        return false;
    }
    // Taken anew at each step, so changes to the source's volume, pitch or looping reach a sound
    // that is already playing.
    const Speaker::Tone tone = ToneOf(*voice.source);
    if (mixer->speaker) mixer->speaker->Adjust(voice.ticket, tone);
    // Counts in clip time: a 2-second clip at pitch 2 loses 2 per second and ends after 1. A loop
    // loses nothing until `loops` is turned off.
    if (!tone.loops) voice.secondsLeft -= seconds * tone.pitch;
    return voice.secondsLeft > 0;
}

void TakeOpenedSpeaker() {
    auto& opening = mixer->opening;
    // Polls without waiting. `get` leaves the future invalid, so the result is taken once.
    if (!opening.valid() || opening.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    mixer->speaker = opening.get();
    if (mixer->speaker)
        mixer->speaker->SetVolume(mixer->volume);
    else
        log::Info("There is no sound card, so the game is silent.");
}

} // namespace

void Play(std::string_view clip, float volume, float pitch) {
    Start(clip, SafeTone(volume, pitch));
}

void Play(const Object& from, std::string_view clip, float volume, float pitch) {
    if (!canvas::IsOutOfView(from)) Start(clip, SafeTone(volume, pitch));
}

float ListenerVolume() {
    return mixer->volume;
}

void SetListenerVolume(float volume) {
    mixer->volume = Clamp01(volume);
    if (mixer->speaker) mixer->speaker->SetVolume(mixer->volume);
}

void OpenSpeaker() {
    // Does nothing while a speaker is open or opening. After a failed attempt it tries again.
    if (!mixer->speaker && !mixer->opening.valid()) mixer->opening = Speaker::Open();
}

void Advance(float realSeconds) {
    TakeOpenedSpeaker();
    std::erase_if(mixer->voices, [=](Voice& voice) { return !Continue(voice, realSeconds); });
}

} // namespace audio

AudioSource::AudioSource(std::string clip) : clip(std::move(clip)) {}

void AudioSource::Play() {
    // Comes before the view check, so an earlier sound is cut even when the new one is not
    // started.
    Stop();
    if (canvas::IsOutOfView(object)) return;
    if (auto voice = audio::Start(clip, audio::ToneOf(*this))) {
        voice->source = this;
        audio::mixer->voices.push_back(*voice);
    }
}

void AudioSource::PlayOneShot(std::string_view oneShotClip, float volumeScale) {
    // Volume and pitch are fixed at the start, and `Stop` does not reach this sound.
    audio::Play(object, oneShotClip, volume * volumeScale, pitch);
}

void AudioSource::Stop() {
    std::erase_if(audio::mixer->voices, [this](const audio::Voice& voice) {
        if (voice.source.Get() != this) return false;
        audio::Silence(voice);
        return true;
    });
}

bool AudioSource::IsPlaying() const {
    // Goes by the remaining time, not by the sound card, so it also holds in silence.
    return std::ranges::any_of(audio::mixer->voices,
                               [this](const auto& voice) { return voice.source.Get() == this; });
}

void AudioSource::OnEnable() {
    if (playsOnEnable) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

} // namespace engine
