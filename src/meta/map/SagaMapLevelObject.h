#pragma once

#include "framework/Prelude.h"

namespace quarn {

class SagaMapView;

/// The stars of a platform, and its flourish when it is selected.
class LevelPlatformSelectedFeedbacks final : public Component {
public:
    std::vector<Ref<SpriteRenderer>> stars;
    float punchScale = 0.3f;
    float punchDuration = 1;
    float delayBetweenPunches = 0.2f;
    int punchVibrato = 2;
    float punchElasticity = 0.2f;
    Ease starPunchEase = Ease::Linear;
    Ref<ParticleSystem> levelSelectFX;

    void StarPunches(int unlockedStars);
    void PlayLevelSelectFX() { levelSelectFX->Play(); }
    void StartFeedbacks(int unlockedStars);
};

/// Decor placed by hand beside one level.
struct LevelObjectItemData {
    int levelNumber = 0;
    Ref<Object> itemGameObjectRef;
    Vec3 itemRelativePosition{0};
};

/// A platform of the map's pool, with all that may stand beside it. It is named after the level that it
/// shows: "Level12".
class SagaMapLevelObject : public Component, public PressHandler {
public:
    /// The chest's scale and local height while the chest road is on the map.
    static constexpr float kChestRoadScale = 1.5f, kChestRoadHeight = -2.5f;
    /// Chests stand from this level on.
    static constexpr int kFirstChestLevel = 3;

    Ref<WorldText> levelNumberText;
    Ref<MeshRenderer> meshRenderer;
    MaterialPtr lockedMat, unlockedMat, selectedMat;
    /// Two pieces of a tower's ring, turned anew for each level.
    std::vector<Ref<Object>> quarnPlatforms;
    Ref<Object> padLock;

    /// Its children are the automatic decor.
    Ref<Object> visualParent;
    int visualLevelOffset = 1;
    std::vector<LevelObjectItemData> manualVisualItemIDPerLevel;
    bool autoVisualItem = true;
    int itemLevelCountSeperator = 4;
    bool randomizeRotation = true;

    Ref<Object> chestPlatform, chestClosed, chestOpenAnim, chestOpenned;
    /// Each holds a `SagaMapLevelObjectDumb`; absent while there are no such levels.
    Ref<Object> bonusLevelPlatform, bossLevelPlatform;
    /// Absent while races are switched off.
    Ref<Object> raceStartLineVisual, raceFinishLineVisual;

    Ref<LevelPlatformSelectedFeedbacks> levelPlatformSelectedFeedbacks;
    Ref<Object> starsParent;
    bool randomStarCountDebug = false;

    int levelObjectNumber = 0;
    bool isUnlocked = false, isSelected = false;
    bool haveChest = false, isChestOpenned = false, haveBossLevel = false, haveBonusLevel = false;
    int lastStarCount = 0;
    float currentDistanceFromCamera = 0;

    void SetSagaMapView(Ref<SagaMapView> view) { _sagaMapView = view; }
    void VisualSetup(int levelNumber, bool unlocked, int starCount, bool chestLevel, bool bonusLevel,
                     bool bossLevel);
    void UpdateVisualStatus(bool unlocked, bool fromGameplay);
    void UpdateStatusMaterial();
    void SetSelected(bool moveCamera);
    /// The avatar has landed on it.
    void BounceShake();
    float MeasureDistanceFromCamera();

    void CheckIfShouldOpenChest();
    /// Opens the chest if it is still to be opened, and says whether it did.
    bool OpenChestIfDue();
    void DoOpenChestAnimation();
    void OpenChestRoad();
    void ActivateClosedChest() { ShowChest(chestClosed); }
    void ActivateOpennedChest() { ShowChest(chestOpenned); }

    /// The tap.
    void OnPointerUp(const PointerEvent&) override;

protected:
    /// A tap that is no drag, and not on the interface, is taken by an unlocked platform; a locked one shakes
    /// its padlock instead.
    bool TakesTap();
    /// Activates something that stands beside the platform, on the side towards the middle of the path.
    void PlaceOnCorrectSide(Object& item, bool alignsToSide = false) const;

    Ref<SagaMapView> _sagaMapView;

private:
    static constexpr int kDecorYawPerLevel = 42;
    static constexpr float kLockShakeDegrees = 25, kLockShakeSeconds = 0.4f;

    void RefuseTap();

    void SetUpSidePlatform(Ref<Object> side, bool isThere);
    void SetUpDecor();
    void TurnRingPieces();
    void SetUpStars();
    void SetUpChest();
    void ShowChest(Ref<Object> look);

    Ref<Object> _lastVisualItem;
    Tween lockShake_;
};

} // namespace quarn
