#pragma once

#include "framework/config/RemoteRecords.h"

namespace quarn {

/// The offline gate that every attempt starts through. Its record keeps it open, and it removes itself as
/// soon as the publisher's services are ready.
class PlaneModeController final : public Component {
public:
    static inline Ref<PlaneModeController> Instance;

    Ref<Object> PopUpBlocker;

    static void TryStartGame(const Action& onStart) { onStart(); }
    static void RegisterToInGameDisconnection(Action onDisconnected, Action onReconnected);
    static void UnregisterFromInGameDisconnection();

private:
    static constexpr float kLongestWait = 3;

    void OnCreate() override;
    void HideInGamePopup();

    PlaneModeConfig config;
    bool isInGamePopupOpen = false;
    Action onInGameDisconnection, onInGameReconnection;
};

} // namespace quarn
