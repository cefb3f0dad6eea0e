#pragma once

#include "framework/Prelude.h"

namespace quarn {

/// Sets the renderer's quality level from the remote record at its first frame. The record's defaults ask for
/// level 0, the look that the game was made at.
class AutoQualitySettingsManager final : public Component {
public:
    /// Clamped to the engine's levels, expensive changes and all.
    static void SetQuality(int qualityLevel);

private:
    void OnFirstFrame() override;
};

} // namespace quarn
