#include "ui/screens/DayStreak.h"

#include "framework/prefs/PreferencesKeys.h"

#include <cstdio>

namespace quarn {
namespace {

using namespace std::chrono;

/// "12/31/2026 23:59:59", whatever the device's language.
std::string Written(LocalTime moment) {
    const auto midnight = floor<days>(moment);
    const year_month_day date{midnight};
    const hh_mm_ss clock{floor<seconds>(moment - midnight)};
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", unsigned(date.month()), unsigned(date.day()),
                       int(date.year()), clock.hours().count(), clock.minutes().count(),
                       clock.seconds().count());
}

std::optional<local_days> ReadDay(const std::string& text) {
    unsigned m, d, y, hour, minute, second;
    if (std::sscanf(text.c_str(), "%2u/%2u/%4u %2u:%2u:%2u", &m, &d, &y, &hour, &minute, &second) != 6)
        return {};
    const year_month_day date{year(int(y)), month(m), day(d)};
    if (!date.ok() || hour > 23 || minute > 59 || second > 59) return {};
    return local_days(date);
}

} // namespace

DayStreak CheckDayStreak() {
    const LocalTime now = engine::time::LocalNow();
    const local_days today = floor<days>(now);
    const days gap = today - ReadDay(prefs::GetString(Keys::QUARN_DATE_INITIALIZED)).value_or(today);
    prefs::SetString(Keys::QUARN_DATE_INITIALIZED, Written(now));
    return gap == days(0) ? DayStreak::SameDay : gap == days(1) ? DayStreak::NextDay : DayStreak::Broken;
}

} // namespace quarn
