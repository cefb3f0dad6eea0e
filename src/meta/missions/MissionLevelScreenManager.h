#pragma once

#include "framework/base/Singleton.h"
#include "meta/missions/RewardVisuals.h"

namespace quarn {

class MissionLevelEndScreen;
class MissionReviveScreen;
enum class GamePhase;

/// Runs a mission level: its HUD, the count of its pickups, and its end.
class MissionLevelScreenManager final : public SingletonMB<MissionLevelScreenManager> {
public:
    static constexpr float COLLECTION_POSITION_ANIMATION_DURATION = 0.5f;

    Ref<Object> missionProgressViewObject, missionObjectivePopup, navBarSettings;
    Ref<Text> ribbonText;
    Ref<Image> topBarProgressionImage;
    std::vector<UIBoosterObject> topBarBoosters, collectionProgressionBoosters;

    /// The pickup counter, and the rectangle that slides to one anchor as the level starts and to the other
    /// when it is full.
    Ref<Object> collectionProgressionContainer, collectionProgressionContainerRectTransform;
    Ref<Object> collectionProgressionCompleteObject;
    Ref<Text> collectionProgressionTMPText;
    Ref<Image> collectionProgressionImage;
    Ref<Object> collectionProgressionActiveAnchorRectTransform,
        collectionProgressionCompletedAnchorRectTransform;

    Ref<MissionLevelEndScreen> levelEndScreen;
    Ref<MissionReviveScreen> reviveScreen;

    void OnMissionLevelLoaded();
    void AddCollectibleToProgressionAndCheckCompletion();
    int GetCurrentCollectibleCount() const { return currentCollectibleCount; }
    int GetCurrentCollectibleObjective() const { return collectibleObjectiveCount; }

    /// The ball has reached the end platform.
    void OnMissionLevelCompleted();
    /// Pays, books the mission and shows the reward. It pays once a run, however often it is asked.
    void MissionFinishAction();
    void GetCorrespondingReward(MissionRewardType type, int quantity);
    void QuitCurrentMission();

private:
    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnQuit() override;
    void OnGamePhaseChanged(GamePhase oldPhase, GamePhase newPhase);
    void SetCollectionProgressBooster(const Mission& mission);
    void SetTopBarBooster(const Mission& mission);
    void ProgressionLerp();
    bool IsCollectionDone() const { return currentCollectibleCount >= collectibleObjectiveCount; }
    void ShowCount();

    int currentCollectibleCount = 0, collectibleObjectiveCount = 0;
    /// From the end platform on.
    MissionPtr activeMission;
    bool canSetProgression = false, rewardGranted_ = false;
};

/// A gem of a mission level.
class MissionPickUp final : public Component {
public:
    Ref<Object> container, fx;

private:
    void OnTriggerEnter(Collider& other) override;

    bool triggered = false;
};

/// Ends a mission level at the ball's first contact.
class LevelEndPlatform final : public Component {
    void OnContactEnter(const Contact& contact) override;

    bool triggered = false;
};

class LeaveMissionButton final : public Component {
public:
    void LeaveMissionButtonClicked() { MissionLevelScreenManager::Instance()->QuitCurrentMission(); }

private:
    void OnEnable() override;
};

/// Goes on with `next`, after an interstitial if one is wanted and to be had.
void AfterInterstitial(bool wanted, std::string_view placement, Action next);

} // namespace quarn
