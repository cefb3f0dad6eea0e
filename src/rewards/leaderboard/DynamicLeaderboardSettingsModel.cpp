/*
 * Draws the rank that a table starts from, and spreads the ranks to climb over the levels as an
 * aid to tuning.
 */
#include "rewards/leaderboard/DynamicLeaderboardSettingsModel.h"

#include "framework/config/RemoteConfigsLoader.h"

namespace quarn {

int DynamicLeaderboardSettingsModel::GetRankStartPosition() const {
    if (!Remote::WyxLeagueConfig->Enabled) return kWorldStartRank;
    return rankStartPosition + random::Range(-rankStartPositionRandomRange, rankStartPositionRandomRange);
}

void DynamicLeaderboardSettingsModel::GenerateRanksPerLevel() {
    const int levels = std::max(levelsToReachFirst, 0);
    rankIncreasePerLevel.assign(levels, 0);
    for (int level = 0; level < levels; ++level) {
        const float average = float(ranksToReachFirst / levels);
        const float kept = rankPerLevelDistribution.Evaluate(float(level) / float(levels));
        // The level keeps the share that the curve gives it, and the others split the rest evenly.
        // With one level only the kept branch runs, so nothing is divided by levels - 1.
        for (int other = 0; other < levels; ++other)
            rankIncreasePerLevel[other] += average * (other == level ? kept : (1 - kept) / float(levels - 1));
    }
}

} // namespace quarn
