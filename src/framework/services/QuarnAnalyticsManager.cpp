/*
 * Gathers event properties as text in one shared dictionary and hands them to Tarnmoss with the
 * event's name. Sending empties the dictionary, so the next event starts afresh.
 */
#include "framework/services/QuarnAnalyticsManager.h"

namespace quarn {
namespace {

std::string AsText(const sdk::Value& value) {
    if (const bool* flag = std::get_if<bool>(&value)) return *flag ? "True" : "False";
    return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}

} // namespace

std::string ToString(ETrackingEventCategory category) {
    // The names follow the order of the enumerators, so both must change together; a value beyond
    // the list throws.
    return std::array{"SCREENVIEW", "GAMEPLAY", "METAUSAGE", "UIINTERACTION"}.at(int(category));
}

std::string ToString(ETrackingEventActionFrom source) {
    return std::array{"MAINVIEW", "WINVIEW", "NOADSVIEW", "WHEELOFFORTUNE", "SHOPPAGE2", "WINBALL"}.at(
        int(source));
}

void QuarnAnalyticsManager::AddNewEvent(const std::string& key, const std::optional<sdk::Value>& value) {
    m_AnalyticsDict.emplace(key, value ? AsText(*value) : "");
}

void QuarnAnalyticsManager::SendCustomEvent(std::string eventId) {
    Tarnmoss().TrackCustomEvent(
        {.name = std::move(eventId), .providers = providers, .context = std::exchange(m_AnalyticsDict, {})});
}

// Without a manager the event is dropped. Properties already waiting go out too, and win over the
// same key given here.
void Track(std::string eventId, const sdk::Properties& properties) {
    const auto analytics = QuarnAnalyticsManager::Instance();
    if (!analytics) return;
    for (const auto& [key, value] : properties) analytics->AddNewEvent(key, value);
    analytics->SendCustomEvent(std::move(eventId));
}

} // namespace quarn
