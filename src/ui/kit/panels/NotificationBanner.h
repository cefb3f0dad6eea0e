#pragma once

#include "framework/base/Singleton.h"

namespace quarn {

class DelayAction;

/// How long a banner stays, and how far and how fast it slides.
struct NotificationApparitionData {
    float m_DissapearDelay = 0, m_Offset = 0, m_Duration = 0;
};

/// What a banner says when it is told nothing else, and how it appears.
struct NotificationData {
    std::string m_NotificationBaseText;
    NotificationApparitionData m_ApparitionData;
};

/// Slides in with a picture and a line of news, and out again by itself; while another notice is in the strip
/// at the top of the screen, it waits for its turn.
class NotificationBanner final : public SingletonMB<NotificationBanner> {
public:
    Ref<Text> m_NotificationText;
    Ref<Image> m_NotificationImage;
    NotificationData m_NotificationData;
    /// How much further down than its offset the banner comes, asked at each show: where the top strip holds
    /// something that must stay in sight, the owner can keep it clear.
    std::function<float()> m_ExtraDrop;

    void ShowNotificationBanner(Sprite sprite, std::string text, bool instant);
    void HideNotificationBanner(bool instant);
    void ResetNotificationBanner();
    /// Whether it has come down further than its offset for the show under way.
    bool IsLowered() const { return m_Out && m_Drop > 0; }

private:
    void OnFirstFrame() override { RememberStart(); }
    void RememberStart();
    void Slide(float offset, bool instant);
    Routine Move(float offset);
    void Show(Sprite sprite, std::string text, bool instant);
    Routine ShowInTurn(Sprite sprite, std::string text, bool instant);

    RoutineHandle m_Move, m_Waiting;
    Ref<DelayAction> m_DelayAction;
    float m_Drop = 0;   ///< the extra drop of the show under way
    bool m_Out = false; ///< shown and not yet hidden, so that a second hide doesn't move it again
    /// From the anchors, so that it holds when the screen changes shape.
    std::optional<Vec2> m_StartPosition;
};

} // namespace quarn
