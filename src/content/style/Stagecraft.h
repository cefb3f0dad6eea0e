#pragma once

#include "content/style/Node.h"

namespace quarn {

Node Solid(Node parent, std::string name, MeshPtr mesh, MaterialPtr material);
/// Modelled the first time that its name is asked for in a launch, and shared from then on.
MeshPtr SharedMesh(std::string_view name, std::function<Mesh()> model);
/// An `AudioSource`, on an object named after its clip.
Node Sound(Node parent, std::string clip);
/// In the world or on a canvas, in the units of either.
Node Particles(Node parent, std::string name, Emitter emitter);

/// These three are for a canvas, and play whenever they are activated. Confetti rains from the top of its
/// parent; a burst is thrown up once; sparkles twinkle within a radius.
Node Confetti(Node parent);
Node ConfettiBurst(Node parent);
Node Sparkles(Node parent, float radius = 240);

} // namespace quarn
