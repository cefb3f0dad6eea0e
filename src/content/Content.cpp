#include "content/Content.h"

#include "framework/Prelude.h"

namespace quarn {

void RegisterContent() {
    scenes::Register("Preload",
                     [](Object& scene) { scene.AddChild("Tarnmoss").Add<sdk::TarnmossBehaviour>(); });
}

} // namespace quarn
