/*
 * Dresses a pooled platform for whichever level it currently shows, and handles its taps and its
 * chest. VisualSetup stores the level's flags, then sets status, side platforms, decor, ring,
 * stars and chest from them, undoing what the previous level left. The selection itself lives in
 * SceneLoader, and a platform compares its own number with it to choose its look. A tap writes the
 * selection there before the view refreshes, then starts the camera move and the star feedback.
 * Chests open when the avatar lands, through SagaMapChestOpenningTween, which starts as soon as
 * its object is activated.
 */
#include "meta/map/SagaMapLevelObject.h"

#include "framework/config/RemoteConfigsLoader.h"
#include "framework/flow/SceneLoader.h"
#include "framework/helpers/SceneHelpers.h"
#include "framework/prefs/PreferencesKeys.h"
#include "framework/services/HapticController.h"
#include "meta/exotic/SagaMapLevelObjectDumb.h"
#include "meta/map/IntroductionManager.h"
#include "meta/map/SagaMapCameraController.h"
#include "meta/map/SagaMapChestTweens.h"
#include "meta/map/SagaMapSoundManager.h"
#include "meta/map/SagaMapTouchManager.h"
#include "meta/map/SagaMapView.h"
#include "meta/map/SagaMapZoningManager.h"
#include "meta/race/RaceModeManager.h"
#include "rewards/trophyroad/TrophiesRoadManager.h"
#include "ui/screens/navbar/NavBarManager.h"

namespace quarn {

void LevelPlatformSelectedFeedbacks::StarPunches(int unlockedStars) {
    const Vibration vibration{.vibrato = punchVibrato, .elasticity = punchElasticity};
    for (int i = 0; i < std::ssize(stars); ++i) {
        Object& star = stars[i]->object;
        // A punch still running is brought to its end first, or the new one would take a distorted
        // star as its rest pose.
        tween::Complete(star);
        const bool earned = i < unlockedStars;
        const Tween punch = earned ? tween::PunchScale(star, Vec3{punchScale}, punchDuration, vibration)
                                   : tween::PunchRotation(star, {0, 30, 0}, punchDuration, vibration);
        // Stars follow one another: with a delay of 0.2 the third starts after 0.4 seconds. The
        // sound hangs on the punch's start, so it keeps the same rhythm.
        punch.Eased(starPunchEase).Delay(delayBetweenPunches * float(i));
        if (earned) punch.OnStart(this, [] { PlayMapSound(SagaMapSoundEffectType::SmallStar); });
    }
}

void LevelPlatformSelectedFeedbacks::StartFeedbacks(int unlockedStars) {
    StarPunches(unlockedStars);
    PlayLevelSelectFX();
}

void SagaMapLevelObject::VisualSetup(int levelNumber, bool unlocked, int, bool chestLevel, bool bonusLevel,
                                     bool bossLevel) {
    // These fields come first because the steps below read them rather than the parameters. The
    // star count passed in is ignored; SetUpStars finds its own.
    haveChest = chestLevel;
    haveBonusLevel = bonusLevel;
    haveBossLevel = bossLevel;
    levelObjectNumber = levelNumber;
    // Level numbers count from 0 and labels from 1, so level 11 shows "12" and its object is named
    // "Level12".
    levelNumberText->text = std::to_string(levelNumber + 1);
    object.name = "Level" + levelNumberText->text;

    // Sets isUnlocked, which the side platforms, stars and chest need, so it has to precede them.
    UpdateVisualStatus(unlocked, false);
    SetUpSidePlatform(bonusLevelPlatform, haveBonusLevel);
    SetUpSidePlatform(bossLevelPlatform, haveBossLevel);
    SetUpDecor();
    TurnRingPieces();
    SetUpStars();
    SetUpChest();
}

void SagaMapLevelObject::UpdateVisualStatus(bool unlocked, bool fromGameplay) {
    isUnlocked = unlocked;
    isSelected = false;
    UpdateStatusMaterial();
    if (haveBonusLevel)
        bonusLevelPlatform->Get<SagaMapLevelObjectDumb>()->UpdateVisualStatus(unlocked, fromGameplay);
    if (haveBossLevel)
        bossLevelPlatform->Get<SagaMapLevelObjectDumb>()->UpdateVisualStatus(unlocked, fromGameplay);
    if (!raceStartLineVisual) return;
    const RaceLines lines = RaceLines::At(levelObjectNumber);
    raceStartLineVisual->SetActive(lines.start);
    raceFinishLineVisual->SetActive(lines.finish);
}

void SagaMapLevelObject::UpdateStatusMaterial() {
    SceneLoader& router = *SceneLoader::Instance();
    // A selected bonus or boss level keeps the platform beside it from looking chosen, although
    // the level numbers may match.
    const bool isChosen = levelObjectNumber == router.currentSelectedLevel && !router.selectedBonusLevel &&
                          !router.selectedBossLevel;
    // The avatar bounces the platform registered here, so the entry must follow the level when the
    // pool gives it to another platform.
    if (isChosen) router.currentSelectedLevelObject = this;
    meshRenderer->material = isChosen ? selectedMat : isUnlocked ? unlockedMat : lockedMat;
    starsParent->SetActive(isChosen || isUnlocked);
    padLock->SetActive(!isChosen && !isUnlocked);
}

void SagaMapLevelObject::SetUpSidePlatform(Ref<Object> side, bool isThere) {
    if (side) side->SetActive(isThere);
    // The reference may be empty as long as the level has no such side platform; past this point
    // it is required.
    if (!isThere) return;
    PlaceOnCorrectSide(*side);
    side->Get<SagaMapLevelObjectDumb>()->DumbVisualSetup(_sagaMapView, isUnlocked, haveBonusLevel,
                                                         haveBossLevel, levelObjectNumber);
}

void SagaMapLevelObject::SetUpDecor() {
    // The platform may have shown another level before, whose decor would otherwise stay visible.
    if (_lastVisualItem) _lastVisualItem->SetActive(false);
    const int value = levelObjectNumber + visualLevelOffset;
    // Decor placed by hand wins over the automatic kind. Both go by the level number plus the
    // offset, not by the bare number.
    const auto manual =
        std::ranges::find(manualVisualItemIDPerLevel, value, &LevelObjectItemData::levelNumber);
    if (manual != manualVisualItemIDPerLevel.end()) {
        _lastVisualItem = manual->itemGameObjectRef;
        _lastVisualItem->SetLocalPosition(manual->itemRelativePosition);
        return _lastVisualItem->SetActive(true);
    }
    if (value <= 0 || !autoVisualItem || value % itemLevelCountSeperator != 0) return;

    // Walks through the children in turn: with a separator of 4 and 5 children, value 12 takes
    // child 3 and value 24 takes child 6 % 5 = 1. There must be at least one child.
    _lastVisualItem = visualParent->Child(value / itemLevelCountSeperator % visualParent->ChildCount());
    // Zones bring scenery of their own.
    if (Remote::WyxSagaMapZoningConfig->SagaMapZoning &&
        value >= SagaMapZoningManager::Instance()->userZoningAppeaLevel)
        return;
    // The yaw depends on the level alone, so a level looks the same each time it scrolls in: level
    // 3 gets 126 degrees. Cutting the number at 360 drops whole turns and keeps the product small.
    if (randomizeRotation)
        _lastVisualItem->SetEulerAngles({0, levelObjectNumber % 360 * kDecorYawPerLevel, 0});
    PlaceOnCorrectSide(*_lastVisualItem);
}

void SagaMapLevelObject::PlaceOnCorrectSide(Object& item, bool alignsToSide) const {
    const bool standsRight = object.Position().x > 0;
    // Starting from the absolute value makes repeated calls harmless when the platform changes
    // sides. An item at local x 1.5 goes to -1.5 on a platform at x = 2, and to 1.5 on one at x =
    // -2.
    Transforms::SetLocalX(item, std::abs(item.LocalPosition().x) * (standsRight ? -1.f : 1.f));
    if (standsRight && alignsToSide) item.SetEulerAngles({0, -45, 0});
    item.SetActive(true);
}

void SagaMapLevelObject::TurnRingPieces() {
    const int yaw = 90 * random::Range(0, 4);
    quarnPlatforms[0]->SetEulerAngles({0, yaw, 0});
    // The second piece is turned at least a quarter turn away from the first, so the two never
    // line up.
    quarnPlatforms[1]->SetEulerAngles({0, yaw + 90 * random::Range(1, 3), 0});
}

void SagaMapLevelObject::SetUpStars() {
    if (isUnlocked)
        lastStarCount = randomStarCountDebug
                            ? random::Range(1, 4)
                            : prefs::GetInt(Keys::STARSYSTEM_PREFIX_LEVEL_STARCOUNT.With(levelObjectNumber));
    // The stars are counted and coloured, but kept out of sight.
    for (int i = 0; const auto star : levelPlatformSelectedFeedbacks->stars) {
        // With two stars earned, indices 0 and 1 turn white and the rest grey. On a locked level
        // all are grey, whatever the count holds.
        star->color = isUnlocked && i++ < lastStarCount ? kWhite : Color{0.5f, 0.5f, 0.5f};
        star->object.SetActive(false);
    }
}

bool SagaMapLevelObject::TakesTap() {
    if (SagaMapTouchManager::Instance()->touchMoved || pointer::IsOverInterface()) return false;
    if (!isUnlocked) RefuseTap();
    return isUnlocked;
}

void SagaMapLevelObject::RefuseTap() {
    // Quick repeated taps would otherwise start a shake from a tilted padlock and leave it
    // crooked.
    lockShake_.Complete();
    lockShake_ = tween::ShakeRotation(padLock, {0, 0, kLockShakeDegrees}, kLockShakeSeconds);
    audio::Play(object, "denied");
    HapticController::Instance()->DoHapticLight();
}

void SagaMapLevelObject::OnPointerUp(const PointerEvent&) {
    if (!TakesTap()) return;
    if (!IntroductionManager::IsDone()) IntroductionManager::Instance()->UserSelectedALevel();
    // The router must hold the new choice, with no side level selected, before the refresh,
    // because UpdateStatusMaterial reads it from there. SetSelected comes last, since
    // UpdateVisualStatus clears isSelected.
    SceneLoader::Instance()->currentSelectedLevel = levelObjectNumber;
    SceneLoader::Instance()->UnSelectBonusLevel();
    _sagaMapView->RefreshLevelObjects(false);
    HapticController::Instance()->DoHapticMedium();
    PlayMapSound(SagaMapSoundEffectType::Select);
    SetSelected(true);
}

void SagaMapLevelObject::SetSelected(bool moveCamera) {
    isSelected = true;
    if (moveCamera) SagaMapCameraController::Instance()->AutoMoveToLevel(levelObjectNumber, this, true);
    levelPlatformSelectedFeedbacks->StartFeedbacks(lastStarCount);
    _sagaMapView->LevelObjectSelected(this);
}

void SagaMapLevelObject::BounceShake() {
    if (!isUnlocked) return;
    CheckIfShouldOpenChest();
    if (levelNumberText) tween::PunchRotation(levelNumberText, {0, -2, 0}, 0.3f);
}

float SagaMapLevelObject::MeasureDistanceFromCamera() {
    return currentDistanceFromCamera =
               glm::distance(object.Position(), SagaMapCameraController::Instance()->object.Position());
}

void SagaMapLevelObject::SetUpChest() {
    chestPlatform->SetActive(false);
    if (Remote::WyxChestRoadImprovementsConfig->Enabled) {
        chestPlatform->SetLocalScale(kChestRoadScale);
        Transforms::SetLocalY(chestPlatform, kChestRoadHeight);
    }
    if (!haveChest || levelObjectNumber < kFirstChestLevel) return;
    // A single number, the highest opened chest level, covers all chests: with 8 stored, a chest
    // at level 5 or 8 appears open and one at 12 closed.
    const bool wasOpened = isUnlocked && Keys::QUARN_CURRENT_MAX_OPENNED_CHEST.Get() >= levelObjectNumber;
    wasOpened ? ActivateOpennedChest() : ActivateClosedChest();
    PlaceOnCorrectSide(*chestPlatform, true);
}

void SagaMapLevelObject::ShowChest(Ref<Object> look) {
    isChestOpenned = look == chestOpenned;
    // Activating the animated look starts its sequence, and deactivating it kills the sequence and
    // the rays.
    for (const auto each : {chestClosed, chestOpenAnim, chestOpenned}) each->SetActive(each == look);
}

void SagaMapLevelObject::CheckIfShouldOpenChest() {
    if (!SceneLoader::Instance()->IsInOrEnteringGameplay()) OpenChestIfDue();
}

bool SagaMapLevelObject::OpenChestIfDue() {
    if (!isUnlocked || !haveChest || isChestOpenned ||
        Keys::QUARN_CURRENT_MAX_OPENNED_CHEST.Get() >= levelObjectNumber)
        return false;
    DoOpenChestAnimation();
    // Stops the next landing from starting the opening again. While the animation runs
    // isChestOpenned is still false, and with the chest road enabled the stored level has not
    // risen yet.
    haveChest = false;
    return true;
}

void SagaMapLevelObject::DoOpenChestAnimation() {
    auto& opening = *chestOpenAnim->Get<SagaMapChestOpenningTween>();
    if (Remote::WyxChestRoadImprovementsConfig->Enabled) {
        opening.skipAnimation = true;
        // It is stored as opened once its screen has paid: until then a closed game offers it again.
        ChestRoadManager& road = *ChestRoadManager::Instance();
        road.SetPlayButtonVisibility(false);
        road.openingChestLevel = levelObjectNumber;
        if (const auto bar = NavBarManager::Instance()) bar->HideNavBar();
    } else {
        Keys::QUARN_CURRENT_MAX_OPENNED_CHEST.Set(levelObjectNumber);
    }
    opening.onOpenAnimCompleted = {this, [this] {
                                       ActivateOpennedChest();
                                       OpenChestRoad();
                                   }};
    // Must come last: activation builds the sequence at once, and skipAnimation is read at that
    // moment.
    ShowChest(chestOpenAnim);
}

void SagaMapLevelObject::OpenChestRoad() {
    if (Remote::WyxChestRoadImprovementsConfig->Enabled) ChestRoadManager::Instance()->OpenChestRoad();
}

} // namespace quarn
