/*
 * Stores the index and date of the last daily reward and works out the next index from them.
 * RewardDay moves the index on and stamps it with the launch date, so the host has to set
 * TotalDays and the launch date before calling it.
 */
#include "rewards/daily/DailyRewardManager.h"

#include "framework/localization/Localization.h"
#include "framework/prefs/PreferencesKeys.h"

#include <ctime>

namespace quarn::daily {
namespace {

using namespace std::chrono;

constexpr PrefKey kDate{"zorvik:dailyReward:lastRewardDate"};
constexpr PrefKey kIndex{"zorvik:dailyReward:index"};

// Writing and reading both take their layout from here, as a date can only be read back in the
// layout it was written in.
const char* DeviceDateFormat() {
    switch (SystemLanguage()) {
    case Language::English: return "%m/%d/%Y %I:%M:%S %p";
    case Language::German:
    case Language::Russian: return "%d.%m.%Y %H:%M:%S";
    case Language::Japanese:
    case Language::Chinese: return "%Y/%m/%d %H:%M:%S";
    default: return "%d/%m/%Y %H:%M:%S";
    }
}

std::string DateText(LocalTime date) {
    // The local time is treated as if it were UTC, so gmtime_r adds no zone shift; timegm undoes
    // it in the same way when reading.
    const std::time_t wallSeconds = floor<seconds>(date).time_since_epoch().count();
    std::tm fields{};
    char text[64];
    return {text, std::strftime(text, sizeof text, DeviceDateFormat(), gmtime_r(&wallSeconds, &fields))};
}

} // namespace

std::optional<LocalTime> DailyRewardManager::LastRewardDate() {
    std::tm fields{};
    if (!strptime(prefs::GetString(kDate).c_str(), DeviceDateFormat(), &fields)) return {};
    return LocalTime{seconds{timegm(&fields)}};
}

int DailyRewardManager::LastRewardIndex() {
    return std::max(kIndex.Get(-1), -1);
}

int DailyRewardManager::NextRewardIndex() {
    const int next = SaturatingAdd(LastRewardIndex(), 1);
    // With 7 days, index 5 leads to 6, and 6 wraps to 0. The initial -1 also gives 0.
    return next < TotalDays ? next : 0;
}

void DailyRewardManager::SetLastRewardDate(LocalTime date) {
    prefs::SetString(kDate, DateText(date));
    prefs::Save();
}

void DailyRewardManager::RewardDay() {
    // Set before the date, whose setter then saves the preferences.
    kIndex.Set(NextRewardIndex());
    SetLastRewardDate(LastLaunchDate);
    log::Warning("RewardDay: {}, Date: {}, TotalDays: {}", LastRewardIndex() + 1, DateText(LastLaunchDate),
                 *TotalDays);
}

} // namespace quarn::daily
