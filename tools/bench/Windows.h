#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace bench {

/// What a program costs in a real window, counted from outside it: medians of several runs.
struct WindowFigures {
    /// From the start of the process to the first frame shown.
    double firstFrameMs = 0;
    double framesPerSecond = 0;
    /// The process's own CPU time, and the display server's, over a few seconds of frames, to a frame.
    double cpuMsPerFrame = 0, serverMsPerFrame = 0;
    /// The most memory that the process ever had resident.
    double peakMb = 0;
};

/// A program to watch, and what to do to it before it is measured.
struct Watched {
    std::string name;
    std::vector<std::string> command;
    /// Added to the bench's own.
    std::vector<std::string> environment;
    /// Given the display's name a few seconds after the first frame, once the program takes input; it may
    /// give input, as a player would.
    std::function<void(const std::string& display)> setUp;
};

/// True when a virtual X server can be started here.
bool CanOpenWindows();
/// Runs the programs in turn, each under a virtual X server of its own with a window of `size`, `runs` times
/// over, and gives each one's medians in the same order. `frameCounter` is the library that counts frames.
std::vector<WindowFigures> MeasureInWindows(const std::vector<Watched>& programs, int runs,
                                            const std::filesystem::path& frameCounter);

/// The first of the usual places that has this program, or nothing.
std::filesystem::path FindProgram(const std::string& name);
/// Runs a program to its end, its output thrown away; false when it failed.
bool RunQuietly(const std::vector<std::string>& command, const std::vector<std::string>& environment = {});

} // namespace bench
