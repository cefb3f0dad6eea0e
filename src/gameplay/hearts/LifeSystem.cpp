/*
 * Keeps the count of hearts, shows each loss and runs the countdown to a revive. UseLife lowers
 * the count and raises OnLifeUsed, from which LifeSystemView picks the heart to remove.
 * LifeReviveCountdown listens to the phase machine's own LifeUsed event instead, and ends in
 * ReviveView.
 */
#include "gameplay/hearts/LifeSystem.h"

#include "framework/config/RemoteConfigsLoader.h"
#include "framework/flow/FSMManager.h"
#include "framework/services/HapticController.h"
#include "gameplay/ball/mc.h"
#include "gameplay/levels/LevelManager.h"
#include "ui/screens/ReviveView.h"

namespace quarn {
namespace {

constexpr float kBreakSeconds = 0.5f, kVanishSeconds = 0.25f;
constexpr float kSlowScale = 0.5f, kSlowSeconds = 0.5f;

// The punch follows the object's current size: at a scale of 2 it is 1.5 on each axis.
void Throb(Object& object, float seconds) {
    tween::PunchScale(object, Vec3{0.75f * object.LocalScale().x}, seconds,
                      {.vibrato = 2, .elasticity = 0.1f});
}

// Returns the tween so that the caller can still add easing and delay. The object is left at scale
// 0, so it must be given its size again before it is reused.
Tween Vanish(Ref<Object> object, float seconds) {
    return tween::Scale(object, 0, seconds).OnComplete(object, [object] { object->SetActive(false); });
}

/// A game that has been paused meanwhile stays paused.
void SetPace(float scale) {
    if (time::Scale() > 0) time::SetScale(scale);
}

} // namespace

void LifeSystemManager::OnCreate() {
    // With both switches off the flags stay false, and IsEnabled is then false for every level.
    if (Remote::WyxLifeSystemConfig->EnabledForBOSS || Remote::WyxLifeSystemConfig->EnabledForNormal) SetUp();
}

void LifeSystemManager::SetUp() {
    const WyxLifeSystemConfig& config = Remote::WyxLifeSystemConfig;
    enabledForBOSS = config.EnabledForBOSS;
    enabledForNormal = config.EnabledForNormal;
    lives = config.StartLives;
}

bool LifeSystemManager::IsEnabled() const {
    const LevelType type = LevelManager::instance->levelType;
    // Other kinds of level have no hearts, FRUITS included, even though it belongs to the main
    // sequence.
    return (enabledForBOSS && type == LevelType::BOSS) || (enabledForNormal && type == LevelType::NORMAL);
}

void LifeSystemManager::UseLife(bool effect) {
    lives = SaturatingAdd(lives, -1);
    if (effect) UseLifeEffect();
    OnLifeUsed.Raise(lives);
}

void LifeSystemManager::UseLifeEffect() {
    HapticController::Instance()->DoHapticMedium();
    mc::Instance()->extraSplashDeath->Play();
}

void LifeSystemView::OnFirstFrame() {
    const bool enabled = LifeSystemManager::Instance()->IsEnabled();
    groupUI->SetActive(enabled);
    // Taken before the effect is first played, since HeartBreakFX shrinks it to nothing.
    heartBreakScale_ = heartBreakFX->LocalScale();
    if (!enabled) return;
    LifeSystemManager::OnLifeUsed.Add(this, &LifeSystemView::OnLifeUsed);
    if (scoreGroup->IsActive())
        scoreGroup->SetLocalPosition(scoreGroup->LocalPosition() - kUp * scoreGroupPositionOffset);
}

void LifeSystemView::OnLifeUsed(int lives) {
    // The count may exceed the hearts on screen. With 5 lives and 3 hearts, the losses that leave
    // 4 and 3 show nothing, and the one that leaves 2 removes hearts[2].
    if (lives < 0 || lives >= std::ssize(hearts)) return;
    if (lives > 0) {
        // An earlier routine still waiting would make the new effect vanish too soon.
        heartBreak_.Stop();
        heartBreak_ = StartRoutine(HeartBreakFX());
        DoSlowMotion();
    }
    Throb(*groupUI, 2 * HeartAnimationDuration);
    Vanish(hearts[lives], HeartAnimationDuration).Eased(easeHeartsUI).Delay(HeartAnimationDelay);
}

Routine LifeSystemView::HeartBreakFX() {
    // Ends a vanish still under way, whose callback would otherwise switch the effect off after it
    // is shown again.
    tween::Complete(heartBreakFX);
    heartBreakFX->SetActive(false);
    heartBreakFX->SetLocalScale(heartBreakScale_);
    heartBreakFX->SetActive(true);
    Throb(*heartBreakFX, kBreakSeconds);
    co_await wait::Seconds(kBreakSeconds);
    Vanish(heartBreakFX, kVanishSeconds);
}

void LifeSystemView::DoSlowMotion() {
    // Two tweens must not drive the time scale at once. The new one starts from the current scale,
    // eases to 0.5, and full speed returns in one step at its end.
    slowMotion_.Kill();
    const Guarantee fullSpeed([] { SetPace(1); });
    slowMotion_ = tween::Value(this, time::Scale(), kSlowScale, kSlowSeconds, SetPace)
                      .Eased(easeSlowMotion)
                      .OnComplete(this, [fullSpeed] { fullSpeed.Fulfil(); });
}

void LifeReviveCountdown::OnCreate() {
    FSMManager::LifeUsed.Add(this, &LifeReviveCountdown::Show);
    Hide();
}

void LifeReviveCountdown::Show() {
    object.SetActive(isReviving = true);
}

void LifeReviveCountdown::Hide() {
    object.SetActive(isReviving = false);
}

void LifeReviveCountdown::Revive() {
    ReviveView::Instance()->TriggerRevive();
}

void LifeReviveCountdown::OnUpdate() {
    if (!isReviving) return;
    timer += time::Delta();
    if (timer >= float(timeToRevive)) {
        // Reset so that the next countdown starts from the full time.
        timer = 0;
        Revive();
        return Hide();
    }
    // Rounded up, so with 3 seconds the text reads 3 at 0.4 and 1 at 2.5. It does not reach 0,
    // because the branch above returns first.
    const std::string number = std::to_string(int(std::ceil(float(timeToRevive) - timer)));
    if (number == countdownText->text) return;
    // Finishing the last punch first keeps the text from growing out of a half-changed scale.
    tween::Complete(countdownText->object);
    tween::PunchScale(countdownText, Vec3{0.2f}, 0.2f);
    countdownText->text = number;
}

} // namespace quarn
