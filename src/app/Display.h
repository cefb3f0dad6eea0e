#pragma once

#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"

namespace quarn {

/// A window, seen or not, and the drawing of the game into it. It may outlive a launch.
class Display {
public:
    explicit Display(const engine::WindowSettings& settings) : window(settings) {}

    /// Serves the pictures that the game asked for, then draws the frame.
    void Draw();
    /// Only the pictures that the game asked for, for a frame that is not drawn otherwise.
    void ServeCaptures();
    /// The game's part of the picture, read back.
    engine::Bitmap Capture();

    engine::Window window;
    engine::Renderer renderer;

private:
    const engine::DrawList& PaintCanvas();

    engine::DrawList overlay_;
};

} // namespace quarn
