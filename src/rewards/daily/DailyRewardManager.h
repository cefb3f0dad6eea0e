#pragma once

#include "framework/Prelude.h"

namespace quarn::daily {

/// Where the player is in the cycle of reward days. Its host says when a new day has come.
class DailyRewardManager {
public:
    static inline Static<int> TotalDays;
    static inline Static<LocalTime> LastLaunchDate;

    /// Nothing before the first reward, or when the stored date cannot be read.
    static std::optional<LocalTime> LastRewardDate();
    /// -1 before the first reward.
    static int LastRewardIndex();
    static int NextRewardIndex();

    static void SetLaunchDate(LocalTime date) { LastLaunchDate = date; }
    static void SetLastRewardDate(LocalTime date);
    /// Books the next reward as taken, on the day of this launch.
    static void RewardDay();
};

} // namespace quarn::daily
