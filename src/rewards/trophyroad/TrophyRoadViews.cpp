/*
 * Animates the small parts of the chest road: the banner's arrow, the coin counter, the chest
 * model and the glow of its materials. The arrow's stages follow one another through delayed calls
 * and a completion callback, from placing to hop to endless bobbing.
 */
#include "rewards/trophyroad/TrophyRoadViews.h"

#include "framework/services/CurrencyManager.h"

namespace quarn::Skarnel::GeneralImprovements {

void NewTrophyRoadArrowHop::MoveOneStep(int startingStep) {
    if (steps.size() < 2) return;
    // Stops at the last but one, so that from + 1 is valid: with five steps, a start of 4 becomes
    // 3 and the arrow hops onto the chest.
    const int from = std::clamp(startingStep, 0, int(steps.size()) - 2);
    arrowPivot->SetActive(false);
    tween::DelayedCall(this, 0.1f, [this, from] {
        arrowPivot->SetLocalPosition(steps[from]->LocalPosition());
        arrowPivot->SetActive(true);
    });
    tween::DelayedCall(this, 0.8f, [this, from] { Hop(steps[from + 1]->LocalPosition()); });
}

void NewTrophyRoadArrowHop::Hop(Vec3 to) {
    // X runs for the whole time while Y rises and falls in halves, which together make an arc. The
    // bobbing starts only once Y has landed, as both tweens move the same axis.
    tween::LocalMoveX(arrowPivot, to.x, stepMovingTime).Eased(stepXEase);
    tween::Sequence(this)
        .Append(tween::LocalMoveY(arrowPivot, to.y + stepUpAmplitude, stepMovingTime / 2).Eased(stepYEaseIn))
        .Append(tween::LocalMoveY(arrowPivot, to.y, stepMovingTime / 2).Eased(stepYEaseOut))
        .OnComplete(this, [this, to] { IldeArrowAnimation(to.y); });
}

void NewTrophyRoadArrowHop::IldeArrowAnimation(float restY) {
    tween::LocalMoveY(arrowPivot, restY + 10, 0.6f).Eased(Ease::Linear).Loops(kForever, Loop::Yoyo);
}

} // namespace quarn::Skarnel::GeneralImprovements

namespace quarn {

void TrophyRoadCoinPanel::SetGainCountTxt(int coinGainCount) {
    const auto show = [this](int coins) { text->text = fmt::format("{:02}", coins); };
    const int start = CurrencyManager::GetCurrency();
    // Shows the old balance at once, because the tween writes nothing useful until its 0.5 s delay
    // is over.
    show(start);
    tween::Value(this, start, SaturatingAdd(start, coinGainCount), 1, show).Delay(0.5f);
}

void TrophyChest::CreateSkinMesh(const Template& model) {
    // Overwrites the reference without destroying an earlier model, so call DestroyCurrentSkinMesh
    // first when replacing one.
    skinMesh_ = InstantiateSkin(model, skinRoot, 0);
    tween::Scale(skinMesh_, 1, 0.75f).Eased(Ease::OutBounce).Delay(1);
}

void TrophyChest::DestroyCurrentSkinMesh() {
    if (skinMesh_) skinMesh_->Destroy();
}

void TrophyChest::LaunchClaimBehaviour() {
    animator->SetTrigger("isOpening");
    ActivateRays(true);
}

void TrophyChest::LaunchDeniedBehaviour() {
    ActivateChest(false);
    LaunchSmokeParticles();
    LaunchCoinsParticles();
    ActivateRays(false);
}

void HappyChestRoadLightManager::OnEnable() {
    if (!directionallight) return;
    constexpr float kGlowPerIntensity = 0.08f;
    // Saved before it is overwritten, so OnDisable can put it back. An intensity of 1.8 gives a
    // glow of 0.8 * 0.08 = 0.064.
    originalIntensity = directionallight->GetColor("_Emission");
    directionallight->SetColor("_Emission", kBlack.Lighter((intensity - 1) * kGlowPerIntensity));
}

void HappyChestRoadLightManager::OnDisable() {
    if (directionallight) directionallight->SetColor("_Emission", originalIntensity);
}

} // namespace quarn
