/*
 * Plays clips through OpenAL on a fixed set of channels. `Start` takes over the least needed
 * channel and returns a new ticket, by which `Adjust` and `Stop` find it later. Once a channel is
 * reused its old ticket matches nothing, so late calls for the earlier sound have no effect.
 */
#include "engine/audio/Speaker.h"

#include <AL/al.h>
#include <dlfcn.h>

#include <algorithm>
#include <tuple>

namespace engine::audio {
namespace {

constexpr int kChannels = 32;

bool IsSounding(ALuint source) {
    // Keeps this value if the query fails, so the channel counts as silent.
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// A machine without a sound card is nothing to fill the console about.
void HushSoundLibraries() {
    // The last argument keeps a level that the user has set.
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    // Looked up at run time, so the program runs without ALSA, where the result is null.
    if (void* setHandler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"))
        reinterpret_cast<int (*)(decltype(&IgnoreAlsaError))>(setHandler)(IgnoreAlsaError);
}

} // namespace

std::future<std::unique_ptr<Speaker>> Speaker::Open() {
    HushSoundLibraries();
    return std::async(std::launch::async, []() -> std::unique_ptr<Speaker> {
        ALCdevice* device = alcOpenDevice(nullptr);
        if (!device) return nullptr;
        ALCcontext* context = alcCreateContext(device, nullptr);
        if (context) return std::unique_ptr<Speaker>(new Speaker(device, context));
        alcCloseDevice(device);
        return nullptr;
    });
}

Speaker::Speaker(ALCdevice* device, ALCcontext* context)
    : device_(device), context_(context), channels_(kChannels) {
    // Has to precede the creation of sources, which belong to the current context. The setting
    // holds for the whole process, so it can be made on the opening thread.
    alcMakeContextCurrent(context_);
    for (Channel& channel : channels_) alGenSources(1, &channel.source);
}

Speaker::~Speaker() {
    // Sources go first, because a buffer still attached to one cannot be deleted. The context is
    // released before it is destroyed, and the device closes last.
    for (const Channel& channel : channels_) alDeleteSources(1, &channel.source);
    for (const auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

Speaker::Ticket Speaker::Start(const Clip& clip, Tone tone) {
    Channel& channel = LeastNeeded();
    // OpenAL refuses a new buffer on a source that is playing.
    alSourceStop(channel.source);
    alSourcei(channel.source, AL_BUFFER, ALint(BufferOf(clip)));
    // Set before `Adjust`, which looks the channel up by it.
    channel.ticket = ++lastTicket_;
    Adjust(channel.ticket, tone);
    alSourcePlay(channel.source);
    return channel.ticket;
}

void Speaker::Adjust(Ticket ticket, Tone tone) {
    Channel* channel = Find(ticket);
    if (!channel) return;
    channel->loops = tone.loops;
    alSourcef(channel->source, AL_GAIN, tone.volume);
    alSourcef(channel->source, AL_PITCH, tone.pitch);
    alSourcei(channel->source, AL_LOOPING, tone.loops);
}

void Speaker::Stop(Ticket ticket) {
    if (const Channel* channel = Find(ticket)) alSourceStop(channel->source);
}

void Speaker::SetVolume(float volume) {
    alListenerf(AL_GAIN, volume);
}

Speaker::Channel* Speaker::Find(Ticket ticket) {
    const auto found = std::ranges::find(channels_, ticket, &Channel::ticket);
    // Ticket 0 stands for no sound, so it never matches.
    return ticket == 0 || found == channels_.end() ? nullptr : &*found;
}

/// A silent channel, or else the one with the oldest sound that would end by itself.
Speaker::Channel& Speaker::LeastNeeded() {
    return *std::ranges::min_element(channels_, {}, [](const Channel& channel) {
        // False sorts before true: silent channels first, then sounds that do not loop, then the
        // lowest ticket. If all are sounding, with a loop at ticket 7 and others from 9 up, 9
        // gives way.
        return std::tuple(IsSounding(channel.source), channel.loops, channel.ticket);
    });
}

// Uploads a clip at its first use and reuses the buffer afterwards, so a clip must keep its
// address and samples.
unsigned Speaker::BufferOf(const Clip& clip) {
    const auto [entry, isNew] = buffers_.try_emplace(&clip);
    if (isNew) {
        alGenBuffers(1, &entry->second);
        alBufferData(entry->second, AL_FORMAT_MONO16, clip.samples.data(),
                     ALsizei(clip.samples.size() * sizeof clip.samples[0]), clip.sampleRate);
    }
    return entry->second;
}

} // namespace engine::audio
