/*
 * Runs the ball's powers: the combo fever, the picked-up fever, the shield and the boost. Boost
 * only banks steps; RunBoosts, which has to be running, spends them one per interval by smashing
 * rings through ForceDestroy. ShowPowers turns the flags that the others set into glow, burn and
 * shield effects.
 */
#include "gameplay/ball/mc.h"

#include "framework/services/QuarnAnalyticsManager.h"
#include "gameplay/theme/colorSchemen.h"
#include "gameplay/tower/Base.h"

namespace quarn {
namespace {

constexpr float kFeverPickupSeconds = 5;

} // namespace

void mc::StartFever() {
    // A fever already on is neither counted nor announced again, so TestPass may ask on each pass.
    // EndComboFever makes the next start count.
    if (std::exchange(m_OnFever, true)) return;
    ++feverCount;
    OnFeverStart.Raise();
}

void mc::EndComboFever() {
    m_OnFever = false;
    OnFeverEnd.Raise();
}

void mc::Fever() {
    isInFever = true;
    Invoke(kFeverPickupSeconds, [this] { isInFever = false; });
}

void mc::Shield() {
    isInShield = true;
    psBurn->emissionEnabled = psBurn1->emissionEnabled = true;
    shieldActivate->Play();
}

void mc::Boost(int stepCount, float stepSize, FeverTypes type) {
    if (const Ref<Object> start = Base::Instance()->startPlatform) start->SetActive(false);
    SetInBoostVisuals(type);
    pendingDisableBoost = false;
    boostStepSize = stepSize;
    // New steps join the unspent ones, so 5 steps added to 3 left make 8, all at the newest step
    // size.
    boostStepCount = SaturatingAdd(boostStepCount, stepCount);
    feverStart->Play();
    Track("BoostStarted");
}

void mc::StopBoost() {
    isInBoost = false;
    pendingDisableBoost = stopBoostSafe = true;
    boostStepCount = 0;
    feverStart->Stop();
}

void mc::SetInBoostVisuals(FeverTypes type) {
    isInBoost = true;
    currentBoostType = type;
}

Routine mc::RunBoosts() {
    while (true) {
        if (isInBoost && boostStepCount > 0) {
            --boostStepCount;
            // Grown before the smash, so that the smash pays the raised combo: at level 4, a combo
            // of 4 pays 8.
            GrowCombo();
            ForceDestroy({}, false);
            co_await wait::RealSeconds(boostStepSize);
            continue;
        }
        // Out of steps, a gold boost stays on and only asks for its end; any other boost ends
        // here.
        if (IsInGoldBoost())
            pendingDisableBoost = true;
        else
            isInBoost = false;
        co_await wait::NextFrame();
    }
}

void mc::ShowPowers() {
    const auto isHot = [this](int rings) { return (ComboExceeds(rings) || isInBoost) && !bonusEndLevel; };

    if (isInFever) {
        psFever->SetActive(true);
    } else if (isHot(3)) {
        colorSchemen::Instance()->GlowOn(currentBoostType);
        psGlow->emissionEnabled = true;
    } else {
        colorSchemen::Instance()->GlowOff();
        psFever->SetActive(false);
        psGlow->emissionEnabled = false;
        // Forgets the last boost's type, so that a later combo glow starts from the default one.
        currentBoostType = FeverTypes::Default;
    }
    boosterShield->SetActive(isInShield);
    psBurn->emissionEnabled = isHot(2);
    psBurn1->emissionEnabled = isHot(2) && !IsInGoldBoost();

    // Must stay last, since it overrules the effects switched on above.
    if (!isBonusEndStarted) return;
    isInBoost = isInShield = isInFever = false;
    psFever->SetActive(false);
    psGlow->emissionEnabled = psBurn->emissionEnabled = psBurn1->emissionEnabled = false;
}

} // namespace quarn
