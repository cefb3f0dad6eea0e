#pragma once

#include "meta/exotic/ExoticSchedule.h"

namespace quarn {

class SagaMapLevelObject;
class SagaMapPlayerAvatar;

/// The path of levels. It is a small pool of platforms, which are renumbered and carried from one end to the
/// other as the camera scrolls. Levels here are 0-based indices.
class SagaMapView final : public Component {
public:
    /// In rising z.
    std::vector<Ref<SagaMapLevelObject>> allLevelObject;
    MaterialPtr waterMat;
    Ref<Object> playButton, goToMaxLevelButtonDown, goToMaxLevelButtonUp;
    Ref<SagaMapPlayerAvatar> sagaMapPlayerAvatar;

    /// How far below and above the highest level the player may look.
    Vec2 relativeLevelRange{-5, 10};
    float zLevelObjectSpacing = 0;
    bool useDebugMaxLevel = false;
    int debugMaxLevel = 42;
    /// Levels count down along z.
    bool reverseLevelCount = false;
    bool autoSelectBonusLevelOnUnlock = true;
    int levelCountBetweenChest = 5;

    Int2 currentLevelRange{-1, -1};
    int lastSet = 0;
    int currentMaxLevel = 0;
    Ref<SagaMapLevelObject> currentLevelObjectInSweetSpot;

    /// Reads the highest level and selects it; unless at startup, also heads for it.
    void UpdateCurrentMax(bool startup);
    void RefreshLevelObjects(bool fromGameplay);
    void LevelObjectSelected(Ref<SagaMapLevelObject> levelObject);
    void OnAutoMoveOver();
    /// (0, 0, -1) for a level that no platform shows.
    Vec3 GetLevelNumberPosition(int level) const;
    void CheckAllForSweetSpot();
    void ForceLevelGoDownForReverseStart();

    /// With the chest road, the chest of this level was won and has yet to pay.
    bool HasUnpaidChest(int level) const;

private:
    static constexpr float kSweetSpotDistance = 1.25f;
    /// Counting in reverse, a player up to this level starts with the path shifted back.
    static constexpr int kLastReverseStartLevel = 5;

    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnDestroy() override { waterMat->SetFloat("_LevelNumber", 0); }

    void NumberPool();
    void AutoMoveToMaxLevel();
    void SelectOfferedSideLevel();
    void MoveLevelObjectsOutOfViewRange();
    void Recycle(bool goingUp);
    void CarryRound(int level, bool goingUp);
    void UpdateLevelObject(SagaMapLevelObject& platform, int level);
    bool IsChestLevel(int level) const;
    Ref<SagaMapLevelObject> Showing(int level) const;
    /// How the level changes from one platform to the next along z.
    int LevelStep() const { return reverseLevelCount ? -1 : 1; }

    void UpdateButtons();
    void ShowPlayButton();
    void ShowGoToButton(Object& button);
    void HideGoToButtons();

    ExoticSchedule schedule_;
    /// The platform last recycled.
    Ref<SagaMapLevelObject> _tmpLevelObject;
    /// The platform of the highest level, or the one last selected, for as long as it is in the pool.
    Ref<SagaMapLevelObject> _maxLevelObject;
};

} // namespace quarn
