#pragma once

#include "engine/platform/Device.h"

#include <optional>

struct SDL_Window;
union SDL_Event;

namespace engine {

class Peripherals;
class Runtime;

struct WindowSettings {
    enum class Mode { Windowed, Fullscreen, Offscreen };

    std::string title;
    /// Without one the window is as large a portrait as suits the display.
    std::optional<Int2> size;
    Mode mode = Mode::Windowed;
};

/// The game's part of a window: all of it, or the middle of one that is wider than 3:4.
Rect ViewportOf(Int2 windowSize);

/// The threads that a software rasteriser draws with, unless the player has said otherwise, on a machine of
/// this many cores. Left to itself it starts one a core, and beyond a few they cost more CPU a frame in
/// waiting on each other than they save in time.
int RasteriserThreads(unsigned cores);

/// The one window, with a current OpenGL ES 3.0 context. Raises `StartError` when there can be none.
class Window {
public:
    explicit Window(const WindowSettings& settings);
    Window(const Window&) = delete;
    ~Window();

    /// In pixels.
    Int2 Size() const;
    Rect Viewport() const { return ViewportOf(Size()); }
    bool IsMinimised() const { return minimised_; }
    /// Whether `Present` waits for a display that shows about 60 frames a second.
    bool KeepsPace() const;

    /// Tells the game what has happened since the last call: input, focus, size and the wish to quit, which
    /// SIGINT and SIGTERM also are.
    void Poll(Runtime& runtime);
    void Present();
    /// Starts the gyroscope and the rumble. Finding them takes a while, so do it after the first frame.
    void OpenPeripherals();
    /// From an SVG file among the assets.
    void SetIcon(std::string_view asset);

private:
    [[noreturn]] void Fail(std::string_view problem);
    void Close();
    void OnWindowEvent(const SDL_Event& event, Runtime& runtime);
    void OnKey(const SDL_Event& event);
    void OnMouseButton(const SDL_Event& event);
    void OnFinger(const SDL_Event& event);
    void SetMinimised(bool minimised);
    /// From fractions of the window, or from its points, both counted from the top left.
    Vec2 ToScreen(Vec2 fraction) const;
    Vec2 ToScreen(int x, int y) const;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool minimised_ = false;
    /// The platform's name for the finger behind each touch id; absent where the id is free.
    std::vector<std::optional<std::int64_t>> fingers_;
    std::unique_ptr<Peripherals> peripherals_;
};

} // namespace engine
