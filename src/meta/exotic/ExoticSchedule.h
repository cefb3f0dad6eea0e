#pragma once

#include "gameplay/levels/LevelAssets.h"

namespace quarn {

/// Which places of the level sequence have a bonus or a boss level beside them. The kinds that are switched
/// on when it is made take turns.
class ExoticSchedule {
public:
    ExoticSchedule();

    bool IsEmpty() const { return activatedExoticList.empty(); }
    bool IsExoticGlobalSeparation(int levelID, LevelType type) const;
    /// How many of the levels before this one have one of the type.
    int CountBefore(int levelID, LevelType type) const;

private:
    std::vector<LevelType> activatedExoticList;
};

} // namespace quarn
