/*
 * Keeps the ball bouncing on the selected level and carries it to a newly selected one. Rise and
 * Fall call each other through their completion callbacks, and each landing triggers the enabled
 * effects in between. MoveToNewSelected breaks into that loop, moves the whole avatar, and
 * re-enters it through Fall. Skin and mark colour are brought up to date whenever the map is
 * shown.
 */
#include "meta/map/SagaMapPlayerAvatar.h"

#include "framework/flow/SceneLoader.h"
#include "framework/prefs/Constants.h"
#include "framework/services/HapticController.h"
#include "meta/map/SagaMapCameraController.h"
#include "meta/map/SagaMapLevelObject.h"
#include "meta/map/SagaMapSoundManager.h"
#include "rewards/skins/SkinData.h"

namespace quarn {

void SagaMapPlayerAvatar::OnCreate() {
    if (useBallSkins) {
        UpdateSkin();
        SceneLoader::Instance()->sagaMapShowed.Add(this, &SagaMapPlayerAvatar::UpdateSkin);
    } else {
        fallbackBallSkin->SetActive(true);
    }
    if (!decalOnBounce) return decalSprite->object.SetActive(false);
    UpdateDecalSpriteColor();
    SceneLoader::Instance()->sagaMapShowed.Add(this, &SagaMapPlayerAvatar::UpdateDecalSpriteColor);
}

void SagaMapPlayerAvatar::OnFirstFrame() {
    if (!targetedLevelObject) Rise(); // a hop ends in the same loop
}

void SagaMapPlayerAvatar::UpdateSkin() {
    const int id = Constants::ABTests::Skin::c_SKIN_SELECTED_ID.Get();
    // Stores the new id and compares the old one in a single step, so showing the map again with
    // the same skin does not rebuild the model.
    if (std::exchange(lastSkinID, id) == id) return;
    if (currentSkinObject) currentSkinObject->Destroy();
    const SkinPtr skin = SkinWithId(LoadAllSkins(), id);
    // An unknown id or a skin without a template falls back to the plain ball, and the mark keeps
    // its sprite.
    const bool hasModel = skin && skin->m_MeshSkinData.m_MeshSkinTemplate;
    fallbackBallSkin->SetActive(!hasModel);
    if (!hasModel) return;

    currentSkinObject =
        InstantiateSkin(skin->m_MeshSkinData.m_MeshSkinTemplate, ballParent, 1.f / 12, ballMat);
    currentSkinObject->SetLocalPosition({0, 0.25f, 0});
    decalSprite->sprite = skin->m_MeshSkinData.m_MeshSplashSprite;
}

void SagaMapPlayerAvatar::UpdateDecalSpriteColor() {
    decalSprite->color = ballMat->GetColor("_MidColor").WithAlpha(kDecalAlpha);
}

void SagaMapPlayerAvatar::Rise() {
    tween::LocalMoveY(ballVisual, kBounceHeight, kFlightSeconds)
        .Eased(Ease::OutCirc)
        .OnComplete(this, [this] { Fall(); });
}

void SagaMapPlayerAvatar::Fall() {
    tween::LocalMoveY(ballVisual, 0, kFlightSeconds).Eased(Ease::InCirc).OnComplete(this, [this] {
        // The effects come before the next rise, while the ball is at height 0.
        Land();
        Rise();
    });
}

void SagaMapPlayerAvatar::Land() {
    const SceneLoader& router = *SceneLoader::Instance();
    if (router.gameplayInProgress) return tween::Kill(object);

    if (particlesOnBounce) impactParticleSystem->Play();
    if (screenShakeOnBounce) SagaMapCameraController::Instance()->DoBounceScreenShake();
    // Once scrolled out of the pool, the selected platform stands for some other level. A side level is
    // selected by its rank, and counts here as the level that it stands beside.
    const auto platform = router.currentSelectedLevelObject;
    const bool isOnSide = targetedLevelObject && (router.selectedBonusLevel || router.selectedBossLevel);
    // If a bonus level beside level 14 is selected, the platform must show 14 to be bounced,
    // whatever the bonus level's own rank.
    const int level = isOnSide ? targetedLevelObject->levelObjectNumber : router.currentSelectedLevel;
    if (plateformOnBounce && platform && platform->levelObjectNumber == level) platform->BounceShake();
    if (hapticOnBounce) HapticController::Instance()->DoHapticLight();
    if (decalOnBounce) LeaveMark();
    if (splashOnBounce) splashParticleSystem->Play();
    if (soundEffectOnBounce) PlayMapSound(SagaMapSoundEffectType::Bounce);
    if (useIngameBounceAnimation) ballAnimator->Play("Base Layer.Splash");
    bounceAction.Raise();
}

void SagaMapPlayerAvatar::LeaveMark() {
    decalSprite->object.SetEulerAngles({90, random::Range(0, 350), 0});
    // The previous fade would go on lowering the alpha that is set next. The new one lasts as long
    // as a fall and a rise, so a mark is gone by about the next landing.
    tween::Kill(decalSprite);
    decalSprite->color.a = kDecalAlpha;
    tween::Fade(decalSprite, 0, 2 * kFlightSeconds);
}

void SagaMapPlayerAvatar::MoveToNewSelected(Ref<SagaMapLevelObject> target) {
    targetedLevelObject = target;
    tween::Kill(decalSprite);
    decalSprite->color.a = 0;
    tween::Kill(object);
    // Ends the running rise or fall together with its callback; otherwise the ball would land in
    // mid-hop and a second loop would start beside the one begun below.
    tween::Kill(ballVisual);

    tween::LocalMove(ballVisual, kUp * kBounceHeight, 0.3f);
    tween::Scale(ballVisual, Vec3{0.8f, 0.8f, 1.15f}, kFlightSeconds);
    // The avatar travels while the ball inside it is lifted separately, so Fall can then drop it
    // from bounce height onto the new platform. The target's position is read once, at the start.
    tween::Move(object, target->object.Position() + movementOffset, kFlightSeconds)
        .Eased(Ease::InOutCirc)
        .OnComplete(this, [this] {
            tween::Scale(ballVisual, 1, kFlightSeconds).Eased(Ease::Linear);
            Fall();
        });
}

void SagaMapAvatarRandomRotate::ChangeRandomRot() {
    for (int axis = 0; axis < 3; ++axis) rotDirection[axis] = random::Range(-1.f, 1.f);
}

void SagaMapAvatarRandomRotate::OnUpdate() {
    object.Rotate(rotDirection * time::SmoothDelta() * kDegreesPerSecond);
    // Takes away a share of the remaining spin each frame, so it fades smoothly until
    // ChangeRandomRot gives a new one.
    rotDirection = Lerp(rotDirection, Vec3{0}, kFriction * time::SmoothDelta());
}

} // namespace quarn
