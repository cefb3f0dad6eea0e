/*
 * Turns a recipe into audio samples and packs them as a WAV file. Synthesise adds the notes of
 * each layer into one shared mix that grows as needed, then lays the echo over the sum, and only
 * then sets the level, since the peak is known once everything has been added. Within a note, an
 * oscillator or filtered noise passes through an optional lowpass and is shaped by a swell and a
 * fade.
 */
#include "sounds/Synth.h"

#include "engine/core/Random.h"

#include <span>

namespace sounds {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kMiddleC = 261.6256;
/// Overtones above this would be shrill, or fold back as noise.
constexpr double kHighestOvertone = 12000;
/// Of a sound's peak: what is quieter cannot be heard.
constexpr double kSilence = 0.004;
constexpr double kFadeOutSeconds = 0.005;

struct Partial {
    double ratio, level;
    /// How many times faster than the note it dies away.
    double damping = 0;
};

std::vector<Partial> PartialsOf(Wave wave) {
    if (wave == Wave::Sine) return {{1, 1}};
    if (wave == Wave::Bell)
        return {{1, 1}, {2, 0.35, 0.7}, {3.01, 0.2, 1.5}, {4.2, 0.14, 3}, {5.43, 0.08, 5}};
    std::vector<Partial> partials;
    // Saw takes every overtone, the other waves reaching this loop only odd ones. Triangle levels
    // alternate in sign: 1, -1/9, 1/25.
    for (int n = 1; n <= 24; n += wave == Wave::Saw ? 1 : 2)
        partials.push_back(
            {double(n), wave == Wave::Triangle ? (n % 4 == 1 ? 1.0 : -1.0) / (n * n) : 0.7 / n});
    return partials;
}

std::size_t SamplesIn(double seconds) {
    return std::size_t(std::lround(seconds * kSampleRate));
}

/// A two-pole filter that stays stable while its frequency moves.
class Filter {
public:
    struct Output {
        double low, band;
    };

    Output Pass(double input, double frequency) {
        constexpr double kDamping = std::numbers::sqrt2;
        // The cap stays below half the sample rate, where the tangent would shoot up to infinity.
        const double g = std::tan(std::numbers::pi * std::min(frequency / kSampleRate, 0.45));
        const double band = (first_ + g * (input - second_)) / (1 + g * (g + kDamping));
        const double low = second_ + g * band;
        first_ = 2 * band - first_;
        second_ = 2 * low - second_;
        return {low, band};
    }

private:
    double first_ = 0, second_ = 0;
};

/// From 1 down to exactly 0 over the decay.
double Fade(const Layer& layer, double time) {
    const double progress = std::clamp((time - layer.attack - layer.hold) / layer.decay, 0.0, 1.0);
    // The exponential alone would stop at about 0.03 and click; the second factor brings it to 0.
    return std::exp(-3.5 * progress) * (1 - progress);
}

double Tone(std::span<const Partial> partials, double phase, double frequency, double fade) {
    double sum = 0;
    for (const Partial& partial : partials)
        if (frequency * partial.ratio < kHighestOvertone)
            sum += partial.level * std::pow(fade, partial.damping) * std::sin(phase * partial.ratio);
    return sum;
}

void AddNote(std::vector<float>& mix, const Layer& layer, int note, double start,
             engine::RandomGenerator& noise) {
    const double length = layer.attack + layer.hold + layer.decay;
    // Without a slide time of its own, the slide lasts the whole note.
    const double slideTime = layer.slideTime > 0 ? layer.slideTime : length;
    const std::size_t first = SamplesIn(start), count = SamplesIn(length);
    mix.resize(std::max(mix.size(), first + count));

    const std::vector<Partial> partials = PartialsOf(layer.wave);
    Filter noiseBand, lowpass;
    double phase = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double time = double(i) / kSampleRate, fade = Fade(layer, time);
        const double frequency =
            Frequency(note) * std::exp2(layer.slide / 12 * std::min(time / slideTime, 1.0));
        // Shifts the phase, not the pitch, and weakens with the fade, so the timbre grows purer as
        // the note dies.
        const double wobble = layer.fmDepth * fade * std::sin(phase * layer.fmRatio);
        // A narrower band holds less of the noise, so low notes are turned up to match.
        double sample = layer.wave == Wave::Noise ? noiseBand.Pass(noise.Range(-1.f, 1.f), frequency).band *
                                                        std::sqrt(kSampleRate / frequency / 2)
                                                  : Tone(partials, phase + wobble, frequency, fade);
        if (layer.lowpass > 0) sample = lowpass.Pass(sample, layer.lowpass).low;

        const double swell = engine::SmoothStep(0, 1, float(time / layer.attack));
        mix[first + i] += float(sample * swell * fade * layer.gain);
        // Summed step by step so that a sliding pitch leaves no jumps. It is not wrapped at a full
        // turn, because ratios such as 3.01 would then jump.
        phase += kTurn * frequency / kSampleRate;
    }
}

void AddEcho(std::vector<float>& mix, const Recipe& recipe) {
    if (recipe.echoFeedback <= 0) return;
    const std::size_t delay = SamplesIn(recipe.echoDelay);
    mix.resize(mix.size() +
               delay * std::size_t(std::ceil(std::log(kSilence) / std::log(recipe.echoFeedback))));
    // Reads samples that already hold their own echoes, so one forward pass gives every repeat.
    // With a feedback of 0.5 the mix was lengthened by 8 delays, as 0.5^8 is just under kSilence.
    for (std::size_t i = delay; i < mix.size(); ++i) mix[i] += mix[i - delay] * recipe.echoFeedback;
}

/// Sets the level, cuts the silent tail and fades out what is left of it.
void Master(std::vector<float>& mix, float peak) {
    // Starts above zero so that a silent mix is not divided by zero; it is cut to a single zero
    // sample.
    float loudest = std::numeric_limits<float>::min();
    for (const float sample : mix) loudest = std::max(loudest, std::abs(sample));
    while (mix.size() > 1 && std::abs(mix.back()) < loudest * kSilence) mix.pop_back();
    for (std::size_t i = 0; i < mix.size(); ++i) {
        const float left = float(mix.size() - 1 - i) / float(SamplesIn(kFadeOutSeconds));
        mix[i] = mix[i] / loudest * peak * std::min(left, 1.f);
    }
}

// Writes the lowest byte first, as WAV requires, and drops the bits beyond the given size.
void Append(std::string& bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes += char(value >> (8 * i));
}

} // namespace

double Frequency(int note) {
    constexpr int kSemitones[] = {0, 2, 4, 7, 9};
    // The double remainder keeps the step in 0 to 4 for negative notes: -1 gives step 4 in octave
    // -1, the A at 220 Hz.
    const int step = (note % 5 + 5) % 5, octave = (note - step) / 5;
    return kMiddleC * std::exp2(octave + kSemitones[step] / 12.0);
}

std::vector<float> Synthesise(const Recipe& recipe) {
    std::vector<float> mix;
    // The fixed seed makes runs repeatable. All notes draw from this one generator, so reordering
    // layers changes their noise.
    engine::RandomGenerator noise(1);
    for (const Layer& layer : recipe.layers)
        for (std::size_t i = 0; i < layer.notes.size(); ++i)
            AddNote(mix, layer, layer.notes[i], layer.at + layer.every * double(i), noise);
    AddEcho(mix, recipe);
    Master(mix, recipe.peak);
    return mix;
}

std::string ToWav(const std::vector<float>& samples) {
    constexpr int kSampleBytes = 2;
    const auto dataBytes = std::uint32_t(samples.size() * kSampleBytes);
    std::string bytes = "RIFF";
    // Counts everything after this field: 36 bytes of remaining header, then the samples.
    Append(bytes, 36 + dataBytes, 4);
    bytes += "WAVEfmt ";
    Append(bytes, 16, 4); // the size of the format that follows
    Append(bytes, 1, 2);  // plain samples
    Append(bytes, 1, 2);  // one channel
    Append(bytes, kSampleRate, 4);
    Append(bytes, kSampleRate * kSampleBytes, 4);
    Append(bytes, kSampleBytes, 2);
    Append(bytes, 8 * kSampleBytes, 2);
    bytes += "data";
    Append(bytes, dataBytes, 4);
    for (const float sample : samples)
        Append(bytes, std::uint32_t(std::lround(sample * 32767)), kSampleBytes);
    return bytes;
}

} // namespace sounds
