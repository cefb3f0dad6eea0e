/*
 * Repaints one reused draw list from the canvas and hands it to the renderer, for the window and
 * for read-back alike. Pictures that were asked for go first, with an empty list, so they lack the
 * canvas.
 */
#include "app/Display.h"

#include "engine/render/Captures.h"
#include "framework/Prelude.h"

namespace quarn {

void Display::Draw() {
    ServeCaptures();
    renderer.DrawFrame(PaintCanvas(), canvas::Size(), window.Size(), window.Viewport());
}

Bitmap Display::Capture() {
    return renderer.Capture(PaintCanvas(), canvas::Size(), device->screenSize);
}

void Display::ServeCaptures() {
    if (!captures::ArePending()) return;
    const DrawList noCanvas;
    captures::Serve([&](Int2 size) { return renderer.Capture(noCanvas, canvas::Size(), size); });
}

const DrawList& Display::PaintCanvas() {
    overlay_.Clear();
    canvas::Paint(overlay_);
    return overlay_;
}

} // namespace quarn
