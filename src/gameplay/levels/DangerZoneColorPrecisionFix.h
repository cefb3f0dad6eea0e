#pragma once

#include "gameplay/levels/LevelAssets.h"

namespace quarn {

/// Holds another set of the rings that have danger on them, for both level builders.
class DangerZoneColorPrecisionFix final : public Component {
public:
    static inline Ref<DangerZoneColorPrecisionFix> instance;

    std::vector<Template> easy, mid, hard;
    PlatformsPoolAsset easyPool, midPool, hardPool;

    void ReplacePools() const;

private:
    void OnCreate() override { instance = this; }
};

} // namespace quarn
