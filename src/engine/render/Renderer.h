#pragma once

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"

namespace engine {

/// Draws the scenes with OpenGL ES. It only reads them, and the game runs the same without one. It needs a
/// current context for as long as it lives, and may outlive a relaunch. A texture belongs to the first
/// renderer that draws it. It draws as finely as the quality level in force asks (see "Quality.h").
class Renderer {
public:
    struct Stats {
        int drawCalls = 0, triangles = 0;
    };

    /// How the edges of solids are smoothed.
    enum class Smoothing {
        None,
        /// With the quality level's samples to a pixel, as many as the driver offers.
        Samples,
        /// Once the scene is drawn at one sample to a pixel, by blending each pixel on an edge along it.
        Blending,
    };

    /// Samples on a graphics card; blending on a software rasteriser, where each sample costs nearly as much
    /// as a pixel. `driver` names the renderer, as OpenGL does.
    static Smoothing CheapestSmoothing(std::string_view driver);

    Smoothing smoothing;

    /// Smooths as cheaply as the driver allows.
    Renderer();
    ~Renderer();

    /// Draws every camera and then `overlay`, whose coordinates span `overlaySize`, into `viewport` of the
    /// window, with dark bars round it.
    void DrawFrame(const DrawList& overlay, Vec2 overlaySize, Int2 windowSize, Rect viewport);
    /// The same picture at any size, read back; empty, with an error logged, for a size that cannot be drawn.
    Bitmap Capture(const DrawList& overlay, Vec2 overlaySize, Int2 size);
    /// Waits until all drawing asked for is done, for timing it.
    void Finish();
    Stats LastFrame() const;

private:
    class Frames;
    std::unique_ptr<Frames> frames_;
};

} // namespace engine
