#include "ui/kit/panels/NotificationBanner.h"

namespace quarn {

void NotificationBanner::OnCreate() {
    TheNotice();
}

Notice& NotificationBanner::TheNotice() {
    if (!m_Notice) m_Notice = object.GetOrAdd<Notice>();
    return *m_Notice;
}

void NotificationBanner::ShowNotificationBanner(Sprite sprite, std::string text, bool instant) {
    Notice& notice = TheNotice();
    const NotificationApparitionData& apparition = m_NotificationData.m_ApparitionData;
    ResetNotificationBanner();
    notice.place = object.AnchoredPosition() + Vec2{0, apparition.m_Offset};
    notice.fadeSeconds = instant ? 0 : apparition.m_Duration;
    // What it says is set as it comes into sight, so that a banner that had to wait says the latest news.
    notice.Show(apparition.m_DissapearDelay, [this, sprite = std::move(sprite), text = std::move(text)] {
        m_NotificationText->text = text.empty() ? m_NotificationData.m_NotificationBaseText : text;
        m_NotificationImage->object.SetActive(bool(sprite));
        if (sprite) m_NotificationImage->sprite = sprite;
    });
}

void NotificationBanner::HideNotificationBanner(bool instant) {
    Notice& notice = TheNotice();
    if (instant) notice.fadeSeconds = 0;
    notice.Hide();
}

void NotificationBanner::ResetNotificationBanner() {
    TheNotice().Clear();
}

} // namespace quarn
