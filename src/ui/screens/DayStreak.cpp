/*
 * Compares today's local date with that of the last check and then stores the present time, so a
 * second call on the same day gives SameDay.
 */
#include "ui/screens/DayStreak.h"

#include "framework/helpers/DateText.h"
#include "framework/prefs/PreferencesKeys.h"

#include <cstdio>

namespace quarn {

using namespace std::chrono;

DayStreak CheckDayStreak() {
    const LocalTime now = engine::time::LocalNow();
    const local_days today = floor<days>(now);
    // Counts calendar days, not hours: 23:50 to 00:10 is one day. A date that cannot be parsed
    // counts as today.
    const days gap =
        today - floor<days>(ParseDateText(prefs::GetString(Keys::QUARN_DATE_INITIALIZED)).value_or(now));
    prefs::SetString(Keys::QUARN_DATE_INITIALIZED, DateText(now));
    // A clock set back gives a negative gap, which is Broken.
    return gap == days(0) ? DayStreak::SameDay : gap == days(1) ? DayStreak::NextDay : DayStreak::Broken;
}

} // namespace quarn
