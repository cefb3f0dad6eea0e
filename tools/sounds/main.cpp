/*
 * Reads a recipe file, synthesises it and writes the WAV, returning 2 for wrong usage and 1 for
 * any failure reported as an exception.
 */
#include "sounds/Synth.h"

#include <fmt/core.h>

#include <fstream>
#include <sstream>

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "usage: make_sound RECIPE.json OUTPUT.wav\n");
        return 2;
    }
    try {
        std::ostringstream text;
        // Inserting a buffer that yields no characters fails the stream, so an empty file is also
        // reported as unreadable.
        if (!(text << std::ifstream(argv[1]).rdbuf()))
            throw std::runtime_error(fmt::format("cannot read {}", argv[1]));
        const auto recipe = sounds::Recipe::From(engine::Data::Parse(text.str(), argv[1]));
        if (!(std::ofstream(argv[2], std::ios::binary)
              << sounds::ToWav(sounds::Synthesise(recipe)) << std::flush))
            throw std::runtime_error(fmt::format("cannot write {}", argv[2]));
    } catch (const std::exception& error) {
        fmt::print(stderr, "make_sound: {}\n", error.what());
        return 1;
    }
}
