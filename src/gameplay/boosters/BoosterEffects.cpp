/*
 * Puts the shield and mega fever boosters into effect. The shield goes to the ball at once, while
 * mega fever only brings up a gauge. Pressing the gauge starts a boost on the ball; letting go or
 * running dry ends it, both through EndBoost.
 */
#include "gameplay/boosters/BoosterEffects.h"

#include "framework/flow/FSMManager.h"
#include "framework/services/HapticController.h"
#include "gameplay/ball/mc.h"

namespace quarn {
namespace {

/// More than a full gauge can use.
constexpr int kGaugeSteps = 100;

/// Shows the emblem for a moment, and shrinks it away.
void Announce(Ref<Object> fx, float seconds) {
    fx->SetActive(true);
    // At the default duration the emblem holds for one second and shrinks during the next.
    tween::Scale(fx, 0, seconds).Delay(1).OnComplete(fx, [fx] { fx->SetActive(false); });
}

} // namespace

void ShieldBoostManager::UseBooster() {
    VisualEffect();
}

void ShieldBoostManager::VisualEffect() {
    Announce(fx, fxDuration);
    mc::Instance()->Shield();
    HapticController::Instance()->DoHapticMedium();
}

void MegaFeverBoostManager::OnCreate() {
    FSMManager::onGamePhaseChanged.Add(this, [this](GamePhase, GamePhase phase) {
        // The gauge has no use in the bonus run, so reaching that phase removes it.
        if (phase == GamePhase::BONUSEND) Hide();
    });
}

void MegaFeverBoostManager::UseBooster() {
    VisualEffect();
}

void MegaFeverBoostManager::VisualEffect() {
    Announce(fx, fxDuration);
    if (boosterButtonUI) boosterButtonUI->SetActive(true);
    HapticController::Instance()->DoHapticMedium();
}

void MegaFeverBoostManager::Hide() {
    if (!boosterButtonUI) return;
    boosterButtonUI->Destroy();
    mc::Instance()->feverBoosterActivation->SetActive(false); // it may go while it is held
}

void MegaFeverBoosterButtonUI::OnEnable() {
    fill->fillAmount = 0;
    filling_ = tween::Field(fill, &Image::fillAmount, 1, 1);
    tween::Scale(rays, 0, 1).Delay(0.5f);
}

void MegaFeverBoosterButtonUI::StartBoost() {
    mc& ball = *mc::Instance();
    // A second press while held, an empty gauge or an inactive ball starts nothing.
    if (active || fill->fillAmount <= 0 || !ball.isActive) return;
    // Ends the filling first, since its tween would go on raising the amount that OnUpdate drains.
    // A press halfway through the filling thus gets the full gauge.
    filling_.Complete();
    active = true;
    ball.Boost(kGaugeSteps, mc::BoostStepDuration, FeverTypes::Default);
    ball.feverBoosterActivation->SetActive(true);
}

void MegaFeverBoosterButtonUI::OnUpdate() {
    if (!active) return;
    // At the default speed of 0.5, a full gauge lasts two seconds of holding, in one go or
    // several.
    fill->fillAmount = std::max(fill->fillAmount - speed * time::Delta(), 0.f);
    // Leaves before the finger is followed, so that the container is not pulled back from the way
    // EndBoost sends it.
    if (fill->fillAmount <= 0) return EndBoost();
    if (followFinger)
        container->SetPosition({canvas::FromScreen(input::PointerPosition()), container->Position().z});
}

void MegaFeverBoosterButtonUI::EndBoost() {
    // Letting go of an empty gauge must not buy the ball another safe contact.
    if (!std::exchange(active, false)) return;
    mc::Instance()->feverBoosterActivation->SetActive(false);
    mc::Instance()->StopBoost();
    if (followFinger) tween::Move(container, destination->Position(), duration).Eased(Ease::InOutElastic);
    // A gauge with something left stays for another press. An empty one shrinks away, in 0.8 s at
    // the default duration.
    if (fill->fillAmount > 0) return;
    tween::Scale(container, 0, 2 * duration).Eased(Ease::InOutElastic).OnComplete(this, [this] {
        container->SetActive(false);
    });
}

} // namespace quarn
