#include "ui/kit/panels/NotificationBanner.h"

#include "framework/timing/Delay.h"
#include "ui/kit/panels/NoticeStrip.h"

namespace quarn {

void NotificationBanner::ShowNotificationBanner(Sprite sprite, std::string text, bool instant) {
    m_Waiting.Stop();
    if (notice_strip::IsHeldByOther(object))
        m_Waiting = StartRoutine(ShowInTurn(std::move(sprite), std::move(text), instant));
    else
        Show(std::move(sprite), std::move(text), instant);
}

void NotificationBanner::Show(Sprite sprite, std::string text, bool instant) {
    m_Move.Stop();
    if (m_DelayAction) m_DelayAction->Cancel();
    ResetNotificationBanner();

    m_NotificationText->text = text.empty() ? m_NotificationData.m_NotificationBaseText : std::move(text);
    m_NotificationImage->object.SetActive(bool(sprite));
    if (sprite) m_NotificationImage->sprite = std::move(sprite);

    const NotificationApparitionData& apparition = m_NotificationData.m_ApparitionData;
    notice_strip::Hold(object, apparition.m_DissapearDelay + (instant ? 0 : 2 * apparition.m_Duration));
    m_Drop = m_ExtraDrop ? m_ExtraDrop() : 0;
    m_Out = true;
    Slide(apparition.m_Offset - m_Drop, instant);
    const Action hide{this, [this, instant] { HideNotificationBanner(instant); }};
    m_DelayAction = DelayManager::CreateDelayer(hide, apparition.m_DissapearDelay);
    m_DelayAction->Begin();
}

Routine NotificationBanner::ShowInTurn(Sprite sprite, std::string text, bool instant) {
    co_await wait::Until([this] { return !notice_strip::IsHeldByOther(object); });
    Show(std::move(sprite), std::move(text), instant);
}

void NotificationBanner::HideNotificationBanner(bool instant) {
    if (!std::exchange(m_Out, false)) return;
    Slide(m_Drop - m_NotificationData.m_ApparitionData.m_Offset, instant);
}

void NotificationBanner::ResetNotificationBanner() {
    RememberStart();
    object.SetAnchoredPosition({object.AnchoredPosition().x, m_StartPosition->y});
}

void NotificationBanner::RememberStart() {
    if (!m_StartPosition) m_StartPosition = object.AnchoredPosition();
}

void NotificationBanner::Slide(float offset, bool instant) {
    if (instant || m_NotificationData.m_ApparitionData.m_Duration <= 0) {
        object.SetAnchoredPosition(object.AnchoredPosition() + Vec2{0, offset});
    } else {
        m_Move = StartRoutine(Move(offset));
    }
}

Routine NotificationBanner::Move(float offset) {
    const Vec2 from = object.AnchoredPosition(), to = from + Vec2{0, offset};
    const float duration = m_NotificationData.m_ApparitionData.m_Duration;
    for (float elapsed = 0; elapsed < duration;) {
        object.SetAnchoredPosition(Lerp(from, to, elapsed / duration));
        elapsed += time::Delta();
        co_await wait::NextFrame();
    }
    object.SetAnchoredPosition(to);
}

} // namespace quarn
