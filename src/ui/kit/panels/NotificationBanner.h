#pragma once

#include "framework/base/Singleton.h"

namespace quarn {

/// How long a banner stays, and how far and how fast it slides.
struct NotificationApparitionData {
    float m_DissapearDelay = 0, m_Offset = 0, m_Duration = 0;
};

/// What a banner says when it is told nothing else, and how it appears.
struct NotificationData {
    std::string m_NotificationBaseText;
    NotificationApparitionData m_ApparitionData;
};

/// Slides in with a picture and a line of news, and out again by itself. It is a `Notice`: it comes down by
/// its offset, or further to the first place where it covers nothing, and waits while there is none.
class NotificationBanner final : public SingletonMB<NotificationBanner> {
public:
    Ref<Text> m_NotificationText;
    Ref<Image> m_NotificationImage;
    NotificationData m_NotificationData;

    void ShowNotificationBanner(Sprite sprite, std::string text, bool instant);
    void HideNotificationBanner(bool instant);
    void ResetNotificationBanner();

private:
    void OnCreate() override;
    Notice& TheNotice();

    Ref<Notice> m_Notice;
};

} // namespace quarn
