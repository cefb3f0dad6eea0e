#pragma once

#include "framework/base/Singleton.h"

namespace quarn {

enum class ETrackingEventCategory { SCREENVIEW, GAMEPLAY, METAUSAGE, UIINTERACTION };
enum class ETrackingEventActionFrom { MAINVIEW, WINVIEW, NOADSVIEW, WHEELOFFORTUNE, SHOPPAGE2, WINBALL };

/// Enumerations are sent by name.
std::string ToString(ETrackingEventCategory category);
std::string ToString(ETrackingEventActionFrom source);

/// Collects the properties of the next event, as text, and sends them with its name.
class QuarnAnalyticsManager final : public SingletonMB<QuarnAnalyticsManager> {
public:
    /// A key that is added twice keeps its first value.
    void AddNewEvent(const std::string& key, const std::optional<sdk::Value>& value);
    /// Sends every property added since the last event, whoever added it.
    void SendCustomEvent(std::string eventId);

private:
    void OnCreate() override { Persist(); }

    std::vector<sdk::Provider> providers{sdk::Provider::Tarnmoss};
    sdk::Properties m_AnalyticsDict;
};

/// Adds the properties and sends the event: `Track("NavBar", {{"NavBarButtonType", "PlayButton"}})`.
void Track(std::string eventId, const sdk::Properties& properties = {});

} // namespace quarn
