/*
 * Shows a bonus or boss platform on the map and makes its level the selected one, by a tap or by
 * itself when play has just unlocked it. The selection lives in SceneLoader as a kind and a rank,
 * and IsChosen compares both with the platform's own.
 */
#include "meta/exotic/SagaMapLevelObjectDumb.h"

#include "framework/flow/SceneLoader.h"
#include "framework/prefs/PreferencesKeys.h"
#include "framework/services/HapticController.h"
#include "meta/map/SagaMapSoundManager.h"
#include "meta/map/SagaMapView.h"

namespace quarn {

void SagaMapLevelObjectDumb::DumbVisualSetup(Ref<SagaMapView> view, bool unlocked, bool bonusLevel,
                                             bool bossLevel, int levelNumber) {
    _sagaMapView = view;
    haveBonusLevel = bonusLevel;
    haveBossLevel = bossLevel;
    levelObjectNumber = levelNumber;
    // Comes last because it reads the fields set above. Passing false for fromGameplay keeps a
    // platform from selecting itself during setup.
    UpdateVisualStatus(unlocked, false);
}

void SagaMapLevelObjectDumb::UpdateVisualStatus(bool unlocked, bool fromGameplay) {
    // Leaves before isUnlocked changes, so an unlock that arrives ahead of the setup is not used
    // up.
    if (!_sagaMapView) return;
    const bool hasJustUnlocked = !std::exchange(isUnlocked, unlocked) && unlocked;
    padLock->SetActive(!unlocked);
    if (meshRenderer) meshRenderer->material = IsChosen() ? selectedMat : unlockedMat;
    const bool isRacing = prefs::GetInt("raceJustFinished") != 0 || prefs::GetInt("raceInProgress") != 0;
    // Not through the tap's checks: the finger that closed the win screen may still be over the interface.
    if (fromGameplay && hasJustUnlocked && _sagaMapView->autoSelectBonusLevelOnUnlock && !isRacing) Select();
}

int SagaMapLevelObjectDumb::CalculateLevelIDFromLevelNumber() const {
    // Counting the earlier levels of the kind gives the 0-based rank directly: with two before it,
    // the rank is 2.
    return (haveBonusLevel ? schedule_.CountBefore(levelObjectNumber, LevelType::ASRM) : 0) +
           (haveBossLevel ? schedule_.CountBefore(levelObjectNumber, LevelType::BOSS) : 0);
}

bool SagaMapLevelObjectDumb::IsChosen() const {
    const SceneLoader& router = *SceneLoader::Instance();
    // The kind must match too, because a bonus and a boss level can share a rank.
    return (haveBonusLevel ? router.selectedBonusLevel : router.selectedBossLevel) &&
           router.currentSelectedLevel == CalculateLevelIDFromLevelNumber();
}

void SagaMapLevelObjectDumb::OnPointerUp(const PointerEvent&) {
    if (TakesTap()) Select();
}

void SagaMapLevelObjectDumb::Select() {
    SceneLoader& router = *SceneLoader::Instance();
    // Set ahead of the refresh, since IsChosen reads it to pick the material.
    router.currentSelectedLevel = CalculateLevelIDFromLevelNumber();
    (haveBonusLevel ? Keys::EXOTIC_BONUS_CURRENT_LEVEL : Keys::EXOTIC_BOSS_CURRENT_LEVEL)
        .Set(router.currentSelectedLevel);
    haveBonusLevel ? router.SelectedBonusLevel() : router.SelectedBossLevel();
    _sagaMapView->RefreshLevelObjects(false);
    HapticController::Instance()->DoHapticMedium();
    PlayMapSound(SagaMapSoundEffectType::Select);
    SetSelected(false);
}

} // namespace quarn
