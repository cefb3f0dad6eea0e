#pragma once

#include "sounds/Recipe.h"

namespace sounds {

inline constexpr int kSampleRate = 44100;

/// The frequency of a step of the C major pentatonic scale: 0 is middle C and 5 the C above.
double Frequency(int note);
/// Always the same samples for a recipe. They start and end in silence, and the loudest is at its peak.
std::vector<float> Synthesise(const Recipe& recipe);
/// The bytes of a 16-bit mono WAV file.
std::string ToWav(const std::vector<float>& samples);

} // namespace sounds
