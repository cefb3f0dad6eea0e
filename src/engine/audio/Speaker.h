#pragma once

#include <AL/alc.h>

#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <vector>

namespace engine::audio {

/// A sound in memory: one channel of 16-bit samples.
struct Clip {
    int sampleRate = 1;
    std::vector<std::int16_t> samples;

    float Seconds() const { return float(samples.size()) / float(sampleRate); }
};

/// The sound card, and a fixed number of channels that play clips on it.
class Speaker {
public:
    /// Names one playing of a clip. It goes stale when its channel is taken for another; 0 is none.
    using Ticket = std::uint64_t;

    struct Tone {
        float volume = 1, pitch = 1;
        bool loops = false;
    };

    /// Works in the background, since it can take a long time. Null without a sound card.
    static std::future<std::unique_ptr<Speaker>> Open();
    Speaker(const Speaker&) = delete;
    ~Speaker();

    /// The clip must stay where it is for as long as the speaker lives.
    Ticket Start(const Clip& clip, Tone tone);
    void Adjust(Ticket ticket, Tone tone);
    void Stop(Ticket ticket);
    void SetVolume(float volume);

private:
    struct Channel {
        unsigned source = 0;
        Ticket ticket = 0;
        bool loops = false;
    };

    Speaker(ALCdevice* device, ALCcontext* context);
    Channel* Find(Ticket ticket);
    Channel& LeastNeeded();
    unsigned BufferOf(const Clip& clip);

    ALCdevice* device_;
    ALCcontext* context_;
    std::vector<Channel> channels_;
    std::map<const Clip*, unsigned> buffers_;
    Ticket lastTicket_ = 0;
};

} // namespace engine::audio
