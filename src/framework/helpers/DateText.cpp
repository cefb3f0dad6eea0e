/*
 * Writes a local moment as fixed month/day/year text and reads it back to the whole second.
 */
#include "framework/helpers/DateText.h"

namespace quarn {

using namespace std::chrono;

std::string DateText(LocalTime moment) {
    // Flooring goes towards the earlier day, so the clock part is never negative, even before
    // 1970.
    const auto midnight = floor<days>(moment);
    const year_month_day date{midnight};
    const hh_mm_ss clock{floor<seconds>(moment - midnight)};
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", unsigned(date.month()), unsigned(date.day()),
                       int(date.year()), clock.hours().count(), clock.minutes().count(),
                       clock.seconds().count());
}

std::optional<LocalTime> ParseDateText(const std::string& text) {
    unsigned m, d, y, hour, minute, second;
    if (std::sscanf(text.c_str(), "%2u/%2u/%4u %2u:%2u:%2u", &m, &d, &y, &hour, &minute, &second) != 6)
        return {};
    const year_month_day date{year(int(y)), month(m), day(d)};
    // A sign gets past %u and "-1" wraps to a huge number, which these upper bounds catch; ok()
    // refuses days such as 02/30.
    if (!date.ok() || y > 9999 || hour > 23 || minute > 59 || second > 59) return {};
    return local_days(date) + hours(hour) + minutes(minute) + seconds(second);
}

} // namespace quarn
