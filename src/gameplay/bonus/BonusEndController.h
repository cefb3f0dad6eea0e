#pragma once

#include "gameplay/bonus/BonusEndPlatformView.h"

namespace quarn {

/// The column of multiplier platforms that stands in place of a level's finish. Only its top shows until the
/// ball lands there.
class BonusEndController final : public Component {
public:
    float GapDistance = 20;
    /// For the top platform as it dissolves, through "_Transparency".
    MaterialPtr FinishMaterial;
    /// Top first.
    std::vector<Ref<BonusEndPlatformView>> Platforms;
    /// One for each platform below the top.
    std::vector<MaterialPtr> Colors;

    /// Hangs the column from this point.
    std::vector<Ref<BonusEndPlatformView>> Create(Vec3 position);
    void StartSequence();

private:
    Routine PlayStartAnimation();
};

} // namespace quarn
