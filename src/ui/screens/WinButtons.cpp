/*
 * Draws which extra button a win panel gets, and drives the buttons themselves. The skin button
 * picks its ball and background on its first frame, and Claim later trades a watched video for
 * that same ball. The other two buttons work on their own, one fading in late and one restarting
 * its animation.
 */
#include "ui/screens/WinButtons.h"

#include "framework/services/QuarnAdsManager.h"
#include "framework/timing/Delay.h"
#include "gameplay/tower/Base.h"
#include "rewards/skins/SkinManager.h"

namespace quarn {
namespace {

// Used both to report the offer as shown and to ask for the video, so the two go under one name.
constexpr std::string_view kPlacement = "SkinBuyRV";

} // namespace

EButtonType WinButtonData::GetRandomButtonType() const {
    float roll = random::Value() * 100;
    for (const auto [type, percentage] : m_WinButtonsChance) {
        // Each miss takes its share off the roll. With chances of 30 and 50, a roll of 70 leaves
        // 40 and picks the second; a roll of 90 leaves 60, then 10, and ends as NONE.
        if (roll <= percentage) return type;
        roll -= percentage;
    }
    return EButtonType::NONE;
}

void WinBallButton::OnFirstFrame() {
    SkinManager& skins = *SkinManager::Instance();
    offered_ = skins.GetRandomLockedSkinDataByType(ESkinType::RV);
    if (!offered_) return object.SetActive(false);
    if (m_BallImage) m_BallImage->sprite = skins.Portrait(*offered_);
    Tarnmoss().OnRewardedVideoButtonShown(kPlacement);

    m_PlatformSpecularColor = Base::Instance()->GetPlatformSpecularColor();
    // White stays if the list is empty or holds nothing but the rings' own colour.
    m_BackgroundImage->color = kWhite;
    float farthest = 0;
    for (const Color color : m_BackgroundColors) {
        const Color delta = color - m_PlatformSpecularColor;
        // Distance is the sum of the channel differences: (1, 0, 0) against (0.5, 0.5, 0) gives 1.
        // On a tie the earlier colour stays.
        const float distance = std::abs(delta.r) + std::abs(delta.g) + std::abs(delta.b);
        if (distance <= farthest) continue;
        farthest = distance;
        m_BackgroundImage->color = color;
    }
}

int WinBallButton::OfferedSkin() const {
    // -1 stands for no ball on offer.
    return offered_ ? offered_->m_ID : -1;
}

void WinBallButton::Claim() {
    const auto ads = QuarnAdsManager::Instance();
    if (!offered_ || !ads->IsVideoReady()) return;
    ads->ShowVideo({this,
                    [this](bool watched) {
                        if (!watched) return;
                        Tarnmoss().TrackCustomEvent({.name = "RVSkin"});
                        offered_->Unlock();
                        object.SetActive(false);
                    }},
                   kPlacement);
}

void NoThanksButton::DelayActivate() {
    DelayManager::CreateDelayer({this, [this] { object.Get<CanvasGroup>()->alpha = 1; }}, m_DelayTime)
        .Begin();
}

void SkipLevelButton::EnableAnimator(bool enabled) {
    const auto animator = object.Get<Animator>();
    // An animator without a current state has nothing to restart, and just gets its enabled flag
    // set.
    if (const AnimatorState* state = animator->Current()) animator->Play(state->name);
    animator->SetEnabled(enabled);
}

} // namespace quarn
