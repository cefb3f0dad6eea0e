#include "ui/screens/WinButtons.h"

#include "framework/timing/Delay.h"
#include "gameplay/tower/Base.h"

namespace quarn {

EButtonType WinButtonData::GetRandomButtonType() const {
    float roll = random::Value() * 100;
    for (const auto [type, percentage] : m_WinButtonsChance) {
        if (roll <= percentage) return type;
        roll -= percentage;
    }
    return EButtonType::NONE;
}

void WinBallButton::OnFirstFrame() {
    m_PlatformSpecularColor = Base::Instance()->GetPlatformSpecularColor();
    m_BackgroundImage->color = kWhite;
    float farthest = 0;
    for (const Color color : m_BackgroundColors) {
        const Color delta = color - m_PlatformSpecularColor;
        const float distance = std::abs(delta.r) + std::abs(delta.g) + std::abs(delta.b);
        if (distance <= farthest) continue;
        farthest = distance;
        m_BackgroundImage->color = color;
    }
}

void NoThanksButton::DelayActivate() {
    DelayManager::CreateDelayer({this, [this] { object.Get<CanvasGroup>()->alpha = 1; }}, m_DelayTime)
        .Begin();
}

void SkipLevelButton::EnableAnimator(bool enabled) {
    const auto animator = object.Get<Animator>();
    if (const AnimatorState* state = animator->Current()) animator->Play(state->name);
    animator->SetEnabled(enabled);
}

} // namespace quarn
