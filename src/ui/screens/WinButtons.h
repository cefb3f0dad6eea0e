#pragma once

#include "framework/Prelude.h"

namespace quarn {

enum class EButtonType { NONE = 0, SKIN = 2 };

struct WinButtonChance {
    EButtonType m_ButtonType = EButtonType::NONE;
    float m_Percentage = 0;
};

/// The chances of the win panel's extra buttons; what they leave of 100 % shows none.
struct WinButtonData {
    std::vector<WinButtonChance> m_WinButtonsChance;

    EButtonType GetRandomButtonType() const;
};

/// Marks one of the win panel's extra buttons.
class WinButton final : public Component {
public:
    EButtonType m_ButtonType = EButtonType::NONE;
};

struct ColorDelta {
    float m_TotalDelta = 0, m_ColorDelta = 0;
};

/// Offers a ball that the player has yet to win, for a video, on a background that stands out most against
/// the level's rings. It leaves when there is no such ball.
class WinBallButton final : public Component {
public:
    Ref<Image> m_BackgroundImage;
    std::vector<Color> m_BackgroundColors;
    ColorDelta m_ColorDelta;
    /// Shows the ball on offer.
    Ref<Image> m_BallImage;

    /// The video, and the ball for it.
    void Claim();
    int OfferedSkin() const;

private:
    void OnFirstFrame() override;

    Color m_PlatformSpecularColor;
    std::shared_ptr<struct SkinData> offered_;
};

/// Keeps its canvas group unseen until a while after it is asked for.
class NoThanksButton final : public Component {
public:
    float m_DelayTime = 0;

    void DelayActivate();

private:
    void OnFirstFrame() override { object.Get<CanvasGroup>()->alpha = 0; }
};

/// Starts its animator over each time it appears.
class SkipLevelButton final : public Component {
public:
    void EnableAnimator(bool enabled);

private:
    void OnEnable() override { EnableAnimator(true); }
};

} // namespace quarn
