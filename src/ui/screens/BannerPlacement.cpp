/*
 * Ties the banner on the same object to the game phase: a flag follows the phase, the banner's
 * extra drop reads it when asked, and a lowered banner is hidden on leaving play.
 */
#include "ui/screens/BannerPlacement.h"

#include "framework/flow/FSMManager.h"
#include "ui/kit/panels/NotificationBanner.h"

namespace quarn {
namespace {

bool IsPlay(GamePhase phase) {
    return phase == GamePhase::GAME || phase == GamePhase::BONUSEND;
}

} // namespace

void BannerPlacement::OnFirstFrame() {
    const Ref<NotificationBanner> banner = object.Get<NotificationBanner>();
    if (!banner) return;
    const auto phases = FSMManager::Instance();
    // The event below tells only of later changes, so the phase already running is read here.
    inPlay_ = phases && IsPlay(phases->CurrentPhase());
    banner->m_ExtraDrop = [this] { return inPlay_ ? dropInPlay : 0; };
    FSMManager::onGamePhaseChanged.Add(this, [this, banner](GamePhase, GamePhase entered) {
        inPlay_ = IsPlay(entered);
        if (!inPlay_ && banner && banner->IsLowered()) banner->HideNotificationBanner(false);
    });
}

} // namespace quarn
