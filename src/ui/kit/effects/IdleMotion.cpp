/*
 * Small decorative motions, driven either by a sine each frame or by tweens started once.
 */
#include "ui/kit/effects/IdleMotion.h"

namespace quarn {

void UIScaleWave::OnUpdate() {
    object.SetLocalScale(1 + _amount * float(std::sin(time::Now() * _speed)));
}

void MoveSinus::OnUpdate() {
    // Wrapping at a full turn keeps the phase small without a jump in the sine.
    progress = Repeat(progress + speed * time::Delta(), 2 * kPi);
    // Maps -1..1 to 0..1: phase 0 lies midway, a quarter turn at maxPosition.
    target->SetLocalPosition(Lerp(minPosition, maxPosition, std::sin(progress) * 0.5f + 0.5f));
}

void ScaleUIEffect::OnFirstFrame() {
    tween::Sequence(this)
        .Append(tween::Scale(object, m_ScaleFactor, m_Duration))
        .Eased(Ease::OutQuad)
        .Delay(m_Delay)
        .Loops(m_IsLooping ? kForever : 1, Loop::Yoyo);
}

void TopBorderHandler::OnCreate() {
    tween::Scale(MainMenuButton, kPeakScale, kSwingSeconds)
        .Eased(Ease::InOutQuad)
        .Loops(kForever, Loop::Yoyo);
    MainMenuFX->SetActive(true);
}

} // namespace quarn
