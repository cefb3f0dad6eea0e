#pragma once

#include "engine/core/Assets.h"

/// The sound maker: it turns the recipes in assets/sounds, described in the README there, into WAV files.
namespace sounds {

enum class Wave { Sine, Triangle, Square, Saw, Bell, Noise };

/// One instrument and the notes that it plays. Times are in seconds.
struct Layer {
    Wave wave = Wave::Sine;
    /// Steps of the scale from middle C.
    std::vector<int> notes{0};
    float at = 0, every = 0.08f;
    float attack = 0.004f, hold = 0, decay = 0.2f;
    float gain = 1;
    /// Semitones that each note glides by, over `slideTime`.
    float slide = 0, slideTime = 0;
    /// Frequency modulation; its depth fades with the note.
    float fmRatio = 2, fmDepth = 0;
    /// In hertz; 0 is no filter.
    float lowpass = 0;
};

struct Recipe {
    std::vector<Layer> layers;
    /// The level of the loudest sample.
    float peak = 0.5f;
    float echoDelay = 0.1f, echoFeedback = 0;

    /// Raises `AssetError` for an unknown field or a value out of range.
    static Recipe From(const engine::Data& data);
};

} // namespace sounds
