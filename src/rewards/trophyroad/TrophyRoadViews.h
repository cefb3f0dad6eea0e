#pragma once

#include "rewards/skins/SkinData.h"

namespace quarn {

namespace Skarnel::GeneralImprovements {

/// The arrow of the win panel's banner.
class NewTrophyRoadArrowHop final : public Component {
public:
    Ref<Object> arrowPivot;
    /// The last is the chest.
    std::vector<Ref<Object>> steps;
    float stepMovingTime = 1, stepUpAmplitude = 100;
    Ease stepXEase = Ease::Linear, stepYEaseIn = Ease::Linear, stepYEaseOut = Ease::Linear;

    void MoveOneStep(int startingStep);

private:
    void Hop(Vec3 to);
    void IldeArrowAnimation(float restY);
};

} // namespace Skarnel::GeneralImprovements

using Skarnel::GeneralImprovements::NewTrophyRoadArrowHop;

/// Counts the balance up by what a chest held. Call it before the coins are paid.
class TrophyRoadCoinPanel final : public Component {
public:
    Ref<Text> text;

    void SetGainCountTxt(int coinGainCount);
};

/// A chest that opens on a skin, or goes up in smoke and coins.
class TrophyChest final : public Component {
public:
    Ref<Object> chest, skinRoot, rays;
    Ref<Animator> animator;
    Ref<ParticleSystem> smokeParticles, coinsParticles;

    void ActivateChest(bool shown) { chest->SetActive(shown); }
    void ActivateRays(bool shown) { rays->SetActive(shown); }
    void CreateSkinMesh(const Template& model);
    void ChangeMeshSkinMaterial() { skinMesh_->Get<SkinVisual>()->SetBaseMaterial(); }
    void ActivateSkinMesh(bool shown) { skinMesh_->SetActive(shown); }
    void DestroyCurrentSkinMesh();
    void LaunchClaimBehaviour();
    void ResetClaimBehaviour() { ActivateRays(false); }
    void LaunchDeniedBehaviour();
    void LaunchSmokeParticles() { smokeParticles->Play(); }
    void LaunchCoinsParticles() { coinsParticles->Play(); }

private:
    Ref<Object> skinMesh_;
};

class TrophyRoadPlatform final : public Component {
public:
    void StartBreakBehaviour() { object.Get<Animator>()->SetEnabled(true); }
};

/// Brightens a chest screen's lit materials for as long as it shows.
class HappyChestRoadLightManager final : public Component {
public:
    /// Light is part of a material here: what exceeds an intensity of 1 is added as a glow.
    MaterialPtr directionallight;
    float intensity = 1.8f;

private:
    void OnEnable() override;
    void OnDisable() override;

    Color originalIntensity = kBlack;
};

} // namespace quarn
