#pragma once

#include "engine/core/Event.h"
#include "engine/render/Texture.h"

/// Pictures of the world that the game asks for itself, at sizes other than the window's. Whoever draws the
/// frames serves them, so that they also come when nothing else is drawn.
namespace engine::captures {

/// Asks for a picture `size` pixels large of what the cameras see, without any canvas, at the drawing stage
/// of this frame or of the next that draws. `done` gets it; it is empty when it could not be drawn.
void Request(Int2 size, Callback<const Bitmap&> done);
bool ArePending();
/// For whoever draws: draws each request with `draw` and hands over its picture, in the order asked.
void Serve(const std::function<Bitmap(Int2 size)>& draw);

} // namespace engine::captures
