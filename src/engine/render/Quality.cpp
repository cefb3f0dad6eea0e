/*
 * Keeps the level last asked for apart from the settings in force, since a change may take effect
 * only in part.
 */
#include "engine/render/Quality.h"

#include "engine/core/Math.h"
#include "engine/core/Static.h"

namespace engine::quality {
namespace {

Static<int> level{kLowest};
Static<QualitySettings> inForce{kLevels[kLowest]};

} // namespace

int Level() {
    return level;
}

void SetLevel(int wanted, bool applyExpensiveChanges) {
    level = std::clamp(wanted, kLowest, kHighest);
    const QualitySettings& chosen = kLevels[*level];
    if (applyExpensiveChanges) {
        inForce = chosen;
        return;
    }
    // Going from level 0 to 5 this way brings the slant of 16 at once, but keeps 4 samples and
    // render scale 1.
    inForce = {.samples = inForce->samples,
               .renderScale = inForce->renderScale,
               .trilinear = chosen.trilinear,
               .anisotropy = chosen.anisotropy,
               .particleDensity = chosen.particleDensity};
}

const QualitySettings& InForce() {
    return inForce;
}

} // namespace engine::quality
