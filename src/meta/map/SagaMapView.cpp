/*
 * Lays the levels out on a small pool of platforms and keeps the camera, the ball and the buttons
 * in step with it. The first frame reads the highest level, numbers the pool from it and sends the
 * ball or the camera there. Later frames find the platform nearest the sweet spot and, while the
 * map scrolls, carry at most one platform from one end of the pool to the other. The pool has to
 * stay in rising z, because its first and last entries stand for the ends of the path.
 */
#include "meta/map/SagaMapView.h"

#include "framework/config/RemoteConfigsLoader.h"
#include "framework/flow/SceneLoader.h"
#include "framework/helpers/SceneHelpers.h"
#include "framework/prefs/PreferencesKeys.h"
#include "framework/prefs/Progress.h"
#include "meta/exotic/SagaMapLevelObjectDumb.h"
#include "meta/map/SagaMapCameraController.h"
#include "meta/map/SagaMapLevelObject.h"
#include "meta/map/SagaMapPlayerAvatar.h"
#include "meta/map/SagaMapTouchManager.h"
#include "meta/map/SagaMapZoningManager.h"

namespace quarn {
namespace {

SagaMapCameraController& MapCamera() {
    return *SagaMapCameraController::Instance();
}
SceneLoader& Router() {
    return *SceneLoader::Instance();
}

} // namespace

void SagaMapView::OnFirstFrame() {
    UpdateCurrentMax(true);
    NumberPool();
    // AutoMoveToMaxLevel compares the highest level's platform with this one, so it has to be set
    // first.
    currentLevelObjectInSweetSpot = Router().currentSelectedLevelObject;
    AutoMoveToMaxLevel();
    // Has to follow the auto-move, which drops any selected bonus level.
    SelectOfferedSideLevel();
    if (reverseLevelCount && currentMaxLevel <= kLastReverseStartLevel) {
        MapCamera().CustomMoveReverseStart();
        ForceLevelGoDownForReverseStart();
    }
    // Zones are aligned to platform positions, so the pool must be numbered and shifted by now.
    if (const auto zoning = SagaMapZoningManager::Instance()) zoning->InitZoning();

    // Hidden before the call below, whose UpdateButtons may show it again.
    playButton->SetActive(false);
    MoveLevelObjectsOutOfViewRange();
}

void SagaMapView::OnUpdate() {
    CheckAllForSweetSpot();
    // touchMoved outlives the release, so platforms are still carried round after the finger
    // lifts.
    const bool scrolls = SagaMapTouchManager::Instance()->touchMoved || MapCamera().autoMove;
    if (scrolls && !Router().gameplayInProgress) MoveLevelObjectsOutOfViewRange();
}

void SagaMapView::UpdateCurrentMax(bool startup) {
    const int previous =
        std::exchange(currentMaxLevel, useDebugMaxLevel ? debugMaxLevel : progress::HighestLevel());
    Router().currentSelectedLevel = currentMaxLevel;
    waterMat->SetFloat("_LevelNumber", float(currentMaxLevel));
    const Int2 reach{glm::abs(relativeLevelRange)};
    // With a highest level of 12 and the default range of -5 and 10, levels 7 to 22 can be looked
    // at.
    currentLevelRange = {currentMaxLevel - reach.x, currentMaxLevel + reach.y};
    // At startup the pool has yet to be numbered, and OnFirstFrame takes the remaining steps
    // itself.
    if (startup) return;

    if (currentMaxLevel != previous) MapCamera().ForgetLocks(); // the ends of the path have moved
    AutoMoveToMaxLevel();
    RefreshLevelObjects(true);
}

void SagaMapView::NumberPool() {
    int level = currentMaxLevel;
    for (const auto platform : allLevelObject) {
        // A level stands on the same side whichever level the pool starts from.
        if (currentMaxLevel % 2) Transforms::SetLocalX(platform, -platform->object.LocalPosition().x);
        platform->SetSagaMapView(this);
        // Counting in reverse, the numbers can run below 0; those platforms get no setup here.
        if (level >= 0) UpdateLevelObject(*platform, level);
        level += LevelStep();
    }
}

void SagaMapView::ForceLevelGoDownForReverseStart() {
    // Each pass brings the last platform to the front with the next higher level. NumberPool has
    // put the highest level in front, so a start at 3 takes four passes and one at 5 takes two,
    // both ending with 7 in front.
    for (int moved = currentMaxLevel; moved < kLastReverseStartLevel + 2; ++moved)
        CarryRound(allLevelObject.front()->levelObjectNumber + 1, false);
}

void SagaMapView::AutoMoveToMaxLevel() {
    Router().UnSelectBonusLevel();
    const auto platform = Showing(currentMaxLevel);
    if (platform) _maxLevelObject = platform;
    if (platform && platform == currentLevelObjectInSweetSpot) {
        sagaMapPlayerAvatar->MoveToNewSelected(platform);
        return ShowPlayButton();
    }
    Router().currentSelectedLevel = currentMaxLevel;
    // The platform is null when the pool does not show the level. MoveLevelObjectsOutOfViewRange
    // hands it to the camera once recycling has produced it.
    MapCamera().AutoMoveToLevel(currentMaxLevel, platform, false);
}

// A side level's offer, taken in play, leads here: its platform is what Play launches, and looks it.
void SagaMapView::SelectOfferedSideLevel() {
    const bool bonus = Keys::EXOTIC_BONUS_LEVELS.IsSet();
    if (!bonus && !Keys::EXOTIC_BOSS_LEVELS.IsSet()) return;
    // A bonus offer goes before a boss offer when both are set.
    const int rank = (bonus ? Keys::EXOTIC_BONUS_CURRENT_LEVEL : Keys::EXOTIC_BOSS_CURRENT_LEVEL).Get();
    for (const auto platform : allLevelObject) {
        const Ref<Object> side = bonus ? platform->bonusLevelPlatform : platform->bossLevelPlatform;
        if (!side || !side->IsActive()) continue;
        auto& level = *side->Get<SagaMapLevelObjectDumb>();
        if (level.isUnlocked && level.CalculateLevelIDFromLevelNumber() == rank) return level.Select();
    }
}

void SagaMapView::OnAutoMoveOver() {
    // Nothing to do if the ball is already there, or if the player started the move.
    if (sagaMapPlayerAvatar->targetedLevelObject == _maxLevelObject || MapCamera().autoMoveIsManual) return;
    const auto platform = Showing(currentMaxLevel);
    if (!platform) return;
    platform->UpdateStatusMaterial();
    sagaMapPlayerAvatar->MoveToNewSelected(platform);
}

void SagaMapView::RefreshLevelObjects(bool fromGameplay) {
    for (const auto platform : allLevelObject)
        platform->UpdateVisualStatus(platform->levelObjectNumber <= currentMaxLevel, fromGameplay);
}

void SagaMapView::LevelObjectSelected(Ref<SagaMapLevelObject> levelObject) {
    // Despite its name, the field now follows the selection, which may be a lower level.
    _maxLevelObject = levelObject;
    sagaMapPlayerAvatar->MoveToNewSelected(levelObject);
    ShowPlayButton();
}

void SagaMapView::CheckAllForSweetSpot() {
    float best = 500;
    for (const auto platform : allLevelObject) {
        const float distance = platform->MeasureDistanceFromCamera();
        // Compares how far each distance is from 1.25: of 0.5, 1.5 and 3, the platform at 1.5
        // wins. On a tie the later platform is taken.
        if (std::abs(kSweetSpotDistance - distance) > std::abs(kSweetSpotDistance - best)) continue;
        best = distance;
        currentLevelObjectInSweetSpot = platform;
    }
}

Ref<SagaMapLevelObject> SagaMapView::Showing(int level) const {
    const auto found =
        std::ranges::find(allLevelObject, level, [](auto each) { return each->levelObjectNumber; });
    return found == allLevelObject.end() ? nullptr : *found;
}

Vec3 SagaMapView::GetLevelNumberPosition(int level) const {
    const auto platform = Showing(level);
    return platform ? platform->object.Position() : -kForward;
}

void SagaMapView::MoveLevelObjectsOutOfViewRange() {
    SagaMapCameraController& camera = MapCamera();
    const float cameraZ = camera.object.Position().z;
    const Vec2 reach = glm::abs(camera.viewRange);
    // With the camera at z 20 and a reach of 5 behind it, a first platform at 14 is out of range
    // and goes to the far end. The lock is lifted first because Recycle may set one again.
    if (allLevelObject.front()->object.Position().z < cameraZ - reach.x) {
        camera.lockDown = false;
        Recycle(true);
    } else if (allLevelObject.back()->object.Position().z > cameraZ + reach.y) {
        camera.lockUp = false;
        Recycle(false);
    }
    // An auto-move that began without a platform gets its target here, once the highest level has
    // been put on one.
    if (_tmpLevelObject && lastSet == currentMaxLevel && camera.autoMove && !camera.autoMoveIsManual)
        camera.targetLevelObject = _tmpLevelObject;
    UpdateButtons();
}

void SagaMapView::Recycle(bool goingUp) {
    const int next = goingUp ? allLevelObject.back()->levelObjectNumber + LevelStep()
                             : allLevelObject.front()->levelObjectNumber - LevelStep();
    // The path ends here: with a range of 7 to 22 and 22 on the last platform, going up would need
    // 23, so the camera is locked and no platform moves.
    if (next < std::max(0, currentLevelRange.x) || next > currentLevelRange.y)
        return MapCamera().SetCameraLock(!goingUp);
    lastSet = next;
    // Has to be noted before CarryRound, which changes what is first and last.
    _tmpLevelObject = goingUp ? allLevelObject.front() : allLevelObject.back();
    CarryRound(next, goingUp);
}

void SagaMapView::CarryRound(int level, bool goingUp) {
    const auto first = allLevelObject.front(), last = allLevelObject.back();
    const auto platform = goingUp ? first : last;
    UpdateLevelObject(*platform, level);
    Transforms::SetZ(platform, goingUp ? last->object.Position().z + zLevelObjectSpacing
                                       : first->object.Position().z - zLevelObjectSpacing);
    // Restores the rising order of z: going up, A B C becomes B C A, with A now one spacing beyond
    // C.
    std::ranges::rotate(allLevelObject, goingUp ? allLevelObject.begin() + 1 : allLevelObject.end() - 1);
}

void SagaMapView::UpdateLevelObject(SagaMapLevelObject& platform, int level) {
    const bool showedMax = currentMaxLevel != 0 && platform.levelObjectNumber == currentMaxLevel;
    // Clearing comes before setting, as the same platform may be given the highest level again. A
    // null here tells UpdateButtons that the platform has left the pool.
    if (showedMax || _maxLevelObject == platform) _maxLevelObject = nullptr;
    if (level == currentMaxLevel) _maxLevelObject = platform;
    platform.VisualSetup(level, level <= currentMaxLevel, 0, IsChestLevel(level),
                         schedule_.IsExoticGlobalSeparation(level, LevelType::ASRM),
                         schedule_.IsExoticGlobalSeparation(level, LevelType::BOSS));
}

bool SagaMapView::IsChestLevel(int level) const {
    const int interval = levelCountBetweenChest;
    const int counted = Remote::WyxChestRoadImprovementsConfig->Enabled ? level + 1 : level;
    // With an interval of 5, chests fall on counts 5, 10, 15 and so on, which are levels 4, 9 and
    // 14 with the chest road and 5, 10 and 15 without. The second part leaves out a count of 0,
    // and its check for a positive interval avoids a division by zero.
    return counted == interval || (interval > 0 && counted > interval + 1 && counted % interval == 0);
}

bool SagaMapView::HasUnpaidChest(int level) const {
    return Remote::WyxChestRoadImprovementsConfig->Enabled && level >= SagaMapLevelObject::kFirstChestLevel &&
           level <= progress::HighestLevel() && IsChestLevel(level) &&
           Keys::QUARN_CURRENT_MAX_OPENNED_CHEST.Get() < level;
}

void SagaMapView::UpdateButtons() {
    const int selected = Router().currentSelectedLevel;
    const int inView = currentLevelObjectInSweetSpot->levelObjectNumber;
    if (!_maxLevelObject && inView != selected) {
        // Multiplying by the step turns a difference in levels into a direction along z. In
        // reverse, with a highest level of 12 and 9 in view, -3 times -1 is positive, so the view
        // is past it.
        const bool isPastMax = (inView - currentMaxLevel) * LevelStep() > 0;
        ShowGoToButton(isPastMax ? *goToMaxLevelButtonDown : *goToMaxLevelButtonUp);
    } else if (!_maxLevelObject || _maxLevelObject->levelObjectNumber == selected) {
        ShowPlayButton();
    }
}

void SagaMapView::ShowPlayButton() {
    playButton->SetActive(true);
    HideGoToButtons();
}

void SagaMapView::ShowGoToButton(Object& button) {
    playButton->SetActive(false);
    // This is reached again on later updates while scrolling; without the return the pulse would
    // start over each time.
    if (button.IsActiveSelf()) return;
    HideGoToButtons();
    button.SetActive(true);
    tween::Scale(button, Vec3{-0.05f, 0.06f, 0}, 0.5f)
        .Relative()
        .Eased(Ease::OutBack)
        .Loops(kForever, Loop::Yoyo);
}

void SagaMapView::HideGoToButtons() {
    for (const auto button : {goToMaxLevelButtonDown, goToMaxLevelButtonUp}) {
        if (!button->IsActiveSelf()) continue;
        tween::Kill(button);
        // The pulse is relative to the current scale, so a leftover from the killed tween would
        // carry into the next showing.
        button->SetLocalScale(1);
        button->SetActive(false);
    }
}

} // namespace quarn
