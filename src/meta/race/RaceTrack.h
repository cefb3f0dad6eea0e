#pragma once

#include "meta/race/Race.h"

namespace quarn {

/// The track on which the player and the opponents move up from one level's mark to the next.
class RaceModeRaceProgressUI final : public Component {
public:
    bool isOnSagaMap = false;
    /// Keeps the track out of sight until it has been filled in.
    Ref<CanvasGroup> group;
    Ref<ParticleSystem> raceFirstOverFX;
    /// The start first.
    std::vector<Ref<Object>> levelsPosition;
    std::vector<Ref<Image>> levelsBackground;
    std::vector<Ref<Text>> levelsNumberText;
    Color levelsBackground_notComplete, levelsBackground_completeColor;
    Race::PerRacer<Ref<Object>> racersView;
    Race::PerRacer<Ref<Image>> racersFlags;
    Ref<Slider> playerSliderHead;
    Ref<Image> playerFlag;

    void ForceHideRaceModeUI() { object.SetActive(false); }
    void SetupProgressUI();
    /// Takes the opponent who has just completed a level, or -1.
    void UpdateUI(int fromRacerID);
    static float NormalizeValue(float value, float min, float max) { return (value - min) / (max - min); }

private:
    void OnEnable() override;
    void OnDisable() override;

    Race& ShownRace() const;
    float MarkY(int mark) const { return levelsPosition[mark]->LocalPosition().y; }
    int LastMark() const { return int(levelsPosition.size()) - 1; }
    void PlaceRacer(int racer);
    void MoveRacer(int racer, int mark);

    Race::PerRacer<Tween> racersTween;
    Race::PerRacer<Ease> tweenEase{};
    bool firstFinish = false;
};

/// Takes the track over from the menu when play starts, and puts it away when the attempt ends.
class RaceModeUIDuringGameplay final : public Component {
public:
    Ref<Object> progressUI;

private:
    void OnFirstFrame() override;
};

} // namespace quarn
