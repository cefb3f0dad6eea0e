#pragma once

#include "engine/core/Time.h"
#include "engine/platform/Device.h"

#include <optional>

namespace engine {

struct RuntimeSettings {
    DeviceFacts device;
    /// Searched in order.
    std::vector<std::filesystem::path> assetFolders;
    std::uint64_t seed = 1;
    /// Starts a calendar that moves with the frames; without it the system's is used.
    std::optional<LocalTime> calendarStart;
};

/// One launch of the engine; there is one at a time. Destroying it quits: components are told, scenes end,
/// pending guarantees are fulfilled, preferences are saved and every `Static` is reset.
class Runtime {
public:
    explicit Runtime(const RuntimeSettings& settings);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// Runs one frame that stands for `realSeconds`, calling `draw` at its drawing stage.
    void Frame(float realSeconds = time::kFixedStep, const std::function<void()>& draw = {});
    /// Tells every component that the window gained or lost the focus.
    void SetFocus(bool hasFocus);
};

namespace application {

int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

/// Stops the game, clocks and all, until `Resume` or until `holder` is destroyed. The canvas still draws
/// and takes taps, and `suspendedFrame` is raised with each frame's real seconds.
void Suspend(Owner holder);
void Resume(Owner holder);
bool IsSuspended();
inline Event<float> suspendedFrame;

/// Asks whoever runs the frames to stop.
void Quit();
bool IsQuitRequested();

} // namespace application
} // namespace engine
