/*
 * Overwrites the danger rings of the tower and of the level generator with this component's sets,
 * skipping whichever of the two is absent.
 */
#include "gameplay/levels/DangerZoneColorPrecisionFix.h"

#include "gameplay/levels/LevelGenerator.h"
#include "gameplay/tower/Base.h"

namespace quarn {

void DangerZoneColorPrecisionFix::ReplacePools() const {
    if (const auto tower = Base::Instance()) {
        tower->easy = easy;
        tower->mid = mid;
        tower->hard = hard;
    }
    if (const auto builder = LevelGenerator::Instance) {
        // The generator must already hold these pools, since at throws otherwise.
        builder->_pools.at(kEasyPool) = easyPool;
        builder->_pools.at(kMidPool) = midPool;
        builder->_pools.at(kHardPool) = hardPool;
    }
}

} // namespace quarn
