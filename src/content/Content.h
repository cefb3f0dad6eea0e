#pragma once

namespace quarn {

/// Registers every scene and named resource of the game; once a launch, before the first scene loads.
void RegisterContent();

} // namespace quarn
