/*
 * Tracks running events as a set of lowercased names in memory, and keeps two point totals in
 * preferences. Adding, removing and looking up lowercase the name first, so they must go on doing
 * it alike.
 */
#include "framework/helpers/EventManager.h"

#include "framework/helpers/Strings.h"
#include "framework/prefs/PreferencesKeys.h"

#include <set>

namespace quarn::EventManager {
namespace {

constexpr PrefKey kBonusPoints{"EVENT_BONUS_POINTS"};
constexpr PrefKey kHeldBonusPoints{"EVENT_HELD_BONUS_POINTS"};

Static<std::set<std::string>> events;

// A read can also write: a missing key is stored as 0 first, so it exists from then on.
int ReadOrCreate(PrefKey key) {
    if (!key.Exists()) key.Set(0);
    return key.Get();
}

} // namespace

void AddEvent(std::string_view eventName) {
    if (Strings::Trim(eventName).empty()) return log::Warning("[EventManager.AddEvent] missing event name");
    // The second member of insert's result is false when the lowercased name is there already, so
    // "Sale" after "SALE" only warns.
    if (!events->insert(Strings::ToLower(eventName)).second)
        log::Warning("[EventManager.AddEvent] event {} was already added", eventName);
}

void RemoveEvent(std::string_view eventName) {
    if (Strings::Trim(eventName).empty())
        return log::Warning("[EventManager.RemoveEvent] missing event name");
    if (!events->erase(Strings::ToLower(eventName)))
        log::Warning("[EventManager.RemoveEvent] missing event {}", eventName);
}

bool HasEvent(std::string_view eventName) {
    return events->contains(Strings::ToLower(eventName));
}

int BonusPoints() {
    return ReadOrCreate(kBonusPoints);
}
void SetBonusPoints(int points) {
    kBonusPoints.Set(points);
}
int HeldBonusPoints() {
    return ReadOrCreate(kHeldBonusPoints);
}
void SetHeldBonusPoints(int points) {
    kHeldBonusPoints.Set(points);
}

} // namespace quarn::EventManager
