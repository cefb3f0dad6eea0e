#pragma once

#include "meta/missions/RewardVisuals.h"

namespace quarn {

/// The end of a mission level: the reward, or how many pickups were missed and a video that makes up for
/// them.
class MissionLevelEndScreen final : public Component {
public:
    /// The image on the first child of a failed one fills as far as the player got.
    std::vector<RewardVisualDatas> rewardsObjects, rewardsFailedObjects;
    Ref<Object> infosObject, continueButton;
    Ref<Text> quantityText;
    Ref<Object> missedPickupScene, missedInfosObject;
    Ref<Text> missedText, percentText;
    Ref<Image> filler, fillerOutline;
    Ref<Gradient> gradientUI;

    /// For authoring: shows this reward at the next frame.
    bool showDebugEndScreen = false;
    MissionRewardType debugEndScreenRewardType = MissionRewardType::Shield;
    int debugEndScreenRewardQuantity = 1;

    void ShowEndScreen(bool missedPickups);
    void ContinueButtonClicked();
    void ContinueOnFailButtonClicked();
    void GetMissingPickupsRV();

    /// For animations to drive.
    void UpdateGradientAngle(float angle) { gradientUI->object.SetLocalEuler({0, 0, angle}); }
    void UpdateFillers(float value) { filler->fillAmount = fillerOutline->fillAmount = value; }

private:
    void OnUpdate() override;
    void ShowCorrespondingFailVisual(MissionRewardType type);
    void ShowCorrespondingRewardScene(MissionRewardType type, int quantity);
    void MissionCompletedByRV(bool watched);
    void ShowDebugEndScreen();
};

/// What a mission level shows in place of the ordinary revive screen.
class MissionReviveScreen final : public Component {
public:
    Ref<Object> reviveScreenParent;
    std::vector<RewardVisualDatas> rewardsObjects;
    Ref<Text> currentPickupsQuantityText;
    /// A video has revived the ball in this level.
    bool reviveDone = false;

    /// The screen that a failure opens now; absent when that is the ordinary one.
    static Ref<MissionReviveScreen> ForFailure();

    void OpenReviveScreen();
    void CloseReviveScreen() { reviveScreenParent->SetActive(false); }
    void ContinueClicked();
    void ReviveRV();

private:
    void ShowCorrespondingBoosterIcon(MissionRewardType type);
    void RevivedByRV(bool watched);
    void ContinueAction();
};

/// Asks the next load to build the same mission again, when a mission can also be left by its button.
void RequestMissionReplay();

} // namespace quarn
