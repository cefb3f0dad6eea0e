#include "app/Display.h"

#include "framework/Prelude.h"

namespace quarn {

void Display::Draw() {
    renderer.DrawFrame(PaintCanvas(), canvas::Size(), window.Size(), window.Viewport());
}

Bitmap Display::Capture() {
    return renderer.Capture(PaintCanvas(), canvas::Size(), device->screenSize);
}

const DrawList& Display::PaintCanvas() {
    overlay_.Clear();
    canvas::Paint(overlay_);
    return overlay_;
}

} // namespace quarn
