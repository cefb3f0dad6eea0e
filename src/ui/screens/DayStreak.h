#pragma once

namespace quarn {

enum class DayStreak { SameDay, NextDay, Broken };

/// How today stands to the day of the last check, by the player's calendar. It remembers this check.
DayStreak CheckDayStreak();

} // namespace quarn
