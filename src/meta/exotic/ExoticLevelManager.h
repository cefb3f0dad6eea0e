#pragma once

#include "meta/exotic/ExoticSchedule.h"

namespace quarn {

/// Offers a bonus or a boss level before the ordinary level at its place.
class ExoticLevelManager final : public Component {
public:
    Ref<Object> bonusLevelPopup, bossLevelPopup;
    /// Offers are made only with this; a level that is taken up is then played from the map.
    bool showEvenWithSagaMap = true;

    /// For setting while the game runs: jumps to this level, or logs its rank.
    bool debugExoticLevel = false, debugLevelCounter = false;
    LevelType debugExoticLevel_Type = LevelType::NORMAL;
    int debugExoticLevel_ID = 0;

    void PlayBonusClicked() { Accept(LevelType::ASRM); }
    void PlayBossClicked() { Accept(LevelType::BOSS); }
    void ContinueClicked();
    void StartRV(const std::string& /*trackingName*/) { StartRVLevel(true); }
    void StartRVLevel(bool success);
    /// The 0-based rank of the last exotic level of the type up to this level number.
    int CalculateLevelIDFromLevelNumber(int levelNumber, LevelType type) const;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnUpdate() override;
    void Offer(LevelType type);
    void Accept(LevelType type);
    void JumpToDebugLevel();
    Object& Popup(LevelType type) const {
        return type == LevelType::BOSS ? *bossLevelPopup : *bonusLevelPopup;
    }

    ExoticSchedule schedule_;
    /// The pending choice.
    bool isBonusLevel = false, isBossLevel = false;
    bool racePopupStatusOnExoticPopup = false;
};

/// The banner on the win screen of a bonus or a boss level.
class ExoticLevelEndScreen final : public Component {
public:
    Ref<Object> bonusEndScreen, bossEndScreen;
    /// Optional.
    Ref<AudioSource> exoticLevelWonSound;

    void CheckIfShowExoticEndScreen();

private:
    void OnFirstFrame() override;
    void Show(Object& banner);
};

/// Of an offer's two ways in, shows the free one whenever it is enabled. It logs its object's name as an
/// error when it is created, which is one of the errors that the game logs by design.
class ExoticLevelRVButtonAB final : public Component {
public:
    /// The way in for a video, which may be absent.
    Ref<Object> rvButton, freeButton;

private:
    void OnCreate() override { log::Error("{}", object.name); }
    void OnEnable() override { freeButton->SetActive(true); }
};

} // namespace quarn
