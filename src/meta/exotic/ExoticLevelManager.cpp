/*
 * Offers an exotic level when the schedule has one at the current level, and turns the player's
 * answer into saved keys. Accepting marks the pending kind, which StartRVLevel moves into the keys
 * before it reloads; declining closes the pop-up and lets the ordinary level go on. Both answers
 * save the level in EXOTIC_SHOWED_POPUP, so that it is not offered twice. The end screen later
 * shows the banner that matches the kind just played.
 */
#include "meta/exotic/ExoticLevelManager.h"

#include "framework/config/RemoteConfigsLoader.h"
#include "framework/flow/SceneLoader.h"
#include "framework/prefs/PreferencesKeys.h"
#include "framework/services/QuarnAnalyticsManager.h"
#include "gameplay/ball/mc.h"
#include "gameplay/flow/GameManager.h"
#include "gameplay/tower/Base.h"
#include "meta/race/RaceModeManager.h"

namespace quarn {
namespace {

using enum LevelType;

constexpr float kConfettiDelay = 1;

PrefKey RankKey(LevelType type) {
    return type == BOSS ? Keys::EXOTIC_BOSS_CURRENT_LEVEL : Keys::EXOTIC_BONUS_CURRENT_LEVEL;
}

void TrackOffer(LevelType type, const char* what) {
    const std::string kind = type == BOSS ? "BossLevel" : "AsmrLevel";
    Track(kind + what, {{kind + "Number", RankKey(type).Get()}});
}

} // namespace

void ExoticLevelManager::OnCreate() {
    // Cleared here, so that a flag saved as true in the scene cannot set off a jump in the first
    // OnUpdate.
    if (std::exchange(debugExoticLevel, false))
        log::Error("debugExoticLevel should not be true by default. Pease only use it at runtime.");
}

void ExoticLevelManager::OnFirstFrame() {
    if (!showEvenWithSagaMap || Keys::EXOTIC_BONUS_LEVELS.IsSet() || Keys::EXOTIC_BOSS_LEVELS.IsSet() ||
        Keys::MISSION.IsSet())
        return;
    // The schedule gives a place to one kind at most, so the loop cannot open both pop-ups.
    for (const LevelType type : {ASRM, BOSS})
        if (schedule_.IsExoticGlobalSeparation(Base::currentLevel, type)) Offer(type);
}

int ExoticLevelManager::CalculateLevelIDFromLevelNumber(int levelNumber, LevelType type) const {
    // The count excludes levelNumber itself, and one less makes it a 0-based rank: a count of 3
    // gives 2. A count of 0 also gives 0.
    return std::max(schedule_.CountBefore(levelNumber, type) - 1, 0);
}

void ExoticLevelManager::Offer(LevelType type) {
    // The key is written when the player answers, not here, so an offer left unanswered comes
    // back. After an answer at level 12, level 12 is passed over and 13 can be offered.
    if (Keys::EXOTIC_SHOWED_POPUP.Get() >= Base::currentLevel) return;
    Tarnmoss().HideCrossPromo();
    racePopupStatusOnExoticPopup = PutRaceInvitationAside(true);
    RankKey(type).Set(CalculateLevelIDFromLevelNumber(Base::LevelNumber(), type));
    Popup(type).SetActive(true);
    mc::Instance()->isGameStarted = false; // a swipe over the offer must not play the level behind it
    TrackOffer(type, "PopUp");
}

void ExoticLevelManager::Accept(LevelType type) {
    (type == BOSS ? isBossLevel : isBonusLevel) = true;
    TrackOffer(type, "Play");
    StartRVLevel(true);
}

void ExoticLevelManager::StartRVLevel(bool success) {
    // The exchange stands before the test of success, so the pending choice is cleared even when
    // the start fails. If nothing is pending, both keys are saved as off.
    Keys::EXOTIC_BONUS_LEVELS.Set(std::exchange(isBonusLevel, false) && success);
    Keys::EXOTIC_BOSS_LEVELS.Set(std::exchange(isBossLevel, false) && success);
    if (!success) return;
    Keys::EXOTIC_SHOWED_POPUP.Set(Base::currentLevel);
    if (showEvenWithSagaMap)
        SceneLoader::Instance()->ReloadSagaMap(true);
    else
        GameManager::Instance()->ReloadScene();
}

void ExoticLevelManager::ContinueClicked() {
    Keys::EXOTIC_SHOWED_POPUP.Set(Base::currentLevel);
    // Must be read before the pop-up is closed, since the open pop-up is what tells the kind.
    const LevelType type = bossLevelPopup->IsActiveSelf() ? BOSS : ASRM;
    if (Popup(type).IsActiveSelf()) {
        Popup(type).SetActive(false);
        mc::Instance()->isGameStarted = true;
        TrackOffer(type, "Skip");
    }
    // Brings back the race invitation that Offer put aside; the cross promotion returns only if
    // there was none.
    if (std::exchange(racePopupStatusOnExoticPopup, false))
        RaceModeManager::Instance()->ShowStartPopup();
    else
        Tarnmoss().ShowCrossPromo();
}

void ExoticLevelManager::OnUpdate() {
    if (std::exchange(debugExoticLevel, false)) JumpToDebugLevel();
    if (std::exchange(debugLevelCounter, false))
        log::Info("[ExoticLevelManager] {}",
                  CalculateLevelIDFromLevelNumber(debugExoticLevel_ID, debugExoticLevel_Type));
}

void ExoticLevelManager::JumpToDebugLevel() {
    isBonusLevel = debugExoticLevel_Type == ASRM;
    isBossLevel = debugExoticLevel_Type == BOSS;
    // RankKey takes whatever is not BOSS for a bonus level, so NORMAL has to be kept away from it.
    if (isBonusLevel || isBossLevel) RankKey(debugExoticLevel_Type).Set(debugExoticLevel_ID);
    if (debugExoticLevel_Type == NORMAL) Keys::QUARN_CURRENT_LEVEL.Set(debugExoticLevel_ID);
    StartRVLevel(true);
}

void ExoticLevelEndScreen::OnFirstFrame() {
    if (ExoticSchedule().IsEmpty()) return object.SetActive(false);
    mc::Instance()->OnCoinViewShow.Add(this, &ExoticLevelEndScreen::CheckIfShowExoticEndScreen);
}

void ExoticLevelEndScreen::CheckIfShowExoticEndScreen() {
    if (Keys::EXOTIC_BONUS_WAS.IsSet() && Remote::WyxRemoteConfig->BonusLevels) Show(*bonusEndScreen);
    if (Keys::EXOTIC_BOSS_WAS.IsSet() && Remote::WyxRemoteConfig->BossLevels) Show(*bossEndScreen);
}

void ExoticLevelEndScreen::Show(Object& banner) {
    banner.SetActive(true);
    if (const auto particles = banner.GetInChildren<ParticleSystem>())
        tween::DelayedCall(particles, kConfettiDelay, [particles] { particles->Play(); });
    if (exoticLevelWonSound) exoticLevelWonSound->Play();
}

} // namespace quarn
