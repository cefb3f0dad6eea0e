#pragma once

#include "framework/Prelude.h"

namespace quarn {

/// The lowest rank that is ever shown, and where the world table starts.
inline constexpr int kWorldStartRank = 15000;

/// The tuning of one table: the world's, or a league's.
struct DynamicLeaderboardSettingsModel {
    /// Ranks climbed by a win, the second excluded.
    Int2 scrollRanksMinMax{60, 90};
    AnimationCurve scrollCurve{{0, 0}, {1, 1}};
    float placePlayerDuration = 0.3f;
    /// Rows take these colours in turn, in bands of this many ranks.
    int leagueCount = 0;
    std::vector<Color> leagueColors{kWhite};
    Color leagueHighlightColor;
    float playerColorSaturationAdd = 0, backgroundColorSaturationAdd = 0;
    /// The second counts from the end of the first.
    float showMultiplierDelay = 1.1f, showNoThanksDelay = 0.7f;

    /// An aid to tuning, which `GenerateRanksPerLevel` makes from the next two and the distribution.
    std::vector<float> rankIncreasePerLevel;
    int levelsToReachFirst = 200, ranksToReachFirst = 14500;
    int rankStartPosition = 0, rankStartPositionRandomRange = 0;
    AnimationCurve rankPerLevelDistribution{{0, 1}};

    /// In a league, a new draw at each call.
    int GetRankStartPosition() const;
    int RankStartPosition() const { return GetRankStartPosition(); }
    void GenerateRanksPerLevel();
};

} // namespace quarn
