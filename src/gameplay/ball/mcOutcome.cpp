/*
 * Carries an attempt to its end: win, death, revival and the report of the result. A win is banked
 * first, which stores progress and pay, and finished later, which moves the level index and
 * changes the phase; screens or an advertisement may come between the two. Latches make each step
 * run once, whichever path reaches it. A failure either opens a revive offer or is booked as a
 * loss, and a revival undoes the death on the same tower.
 */
#include "gameplay/ball/mc.h"

#include "framework/config/RemoteConfigsLoader.h"
#include "framework/flow/FSMManager.h"
#include "framework/localization/Localization.h"
#include "framework/prefs/Progress.h"
#include "framework/services/CurrencyManager.h"
#include "framework/services/QuarnAdsManager.h"
#include "gameplay/boosters/BoostersManager.h"
#include "gameplay/flow/GameManager.h"
#include "gameplay/hearts/LifeSystem.h"
#include "gameplay/levels/LevelManager.h"
#include "gameplay/tower/Base.h"
#include "gameplay/tower/GamePlatformView.h"
#include "meta/missions/MissionScreens.h"
#include "meta/singular/SingularMissions.h"
#include "rewards/skins/ChallengeManager.h"
#include "rewards/trophyroad/TrophiesRoadManager.h"
#include "ui/screens/WinCoinView.h"

namespace quarn {
namespace {

const Vec3 kFlattened{2.3f, 1.7f, 2.3f};
constexpr float kReviveLift = 20;
constexpr int kReviveBoostSteps = 5;

/// A boss or bonus level is given up at its second failure.
void CountExoticFailure(PrefKey mode, PrefKey tries) {
    // The first failure leaves the count at 1 and returns. The second makes it 2, which clears
    // both keys and sets the stored level back to the highest one reached.
    if (mode.IsSet()) tries.Add(1);
    if (tries.Get() <= 1) return;
    Keys::EXOTIC_SHOWED_POPUP.Set(SaturatingAdd(Keys::EXOTIC_SHOWED_POPUP.Get(1), -1));
    mode.Set(0);
    tries.Set(0);
    Keys::QUARN_CURRENT_LEVEL.Set(progress::HighestLevel());
}

int PercentPassed(int ring) {
    // Whole percent, rounded down: index 3 of 8 rings is 300 / 7, so 42. The divisor is at least 1
    // for very short towers.
    return ring * 100 / std::max(Base::Instance()->RingCount() - 1, 1);
}

} // namespace

void mc::Win(bool, bool forceFromBonus) {
    // The first call decides. Later ones, such as another finish contact while the advertisement
    // shows, do nothing.
    if (std::exchange(winCheck, true)) return;
    if (!Tarnmoss().IsInterstitialAvailable()) return FinishLevel(forceFromBonus);
    // The level is finished from the callback, not here, so code after a call to Win cannot count
    // on the level being finished.
    QuarnAdsManager::Instance()->ShowInterstitial({this, [=, this] { FinishLevel(forceFromBonus); }},
                                                  "FSBeforeEndScreen");
}

// Closing the game in the bonus run, the chest room, the last count-up or under the advertisement must not
// cost the level.
void mc::OnQuit() {
    // Either condition can hold alone: a finish in a boost calls Win before anything is banked,
    // while the bonus run and the chest room bank before Win is called.
    if (winCheck || bankedWin_) FinishLevel(false);
    SingletonMB::OnQuit();
}

void mc::FinishLevel(bool fromBonus) {
    // Reached from Win, from the advertisement's callback and from quitting; only the first
    // arrival counts.
    if (std::exchange(isLevelFinished, true)) return;
    // Must come before the level text below, which prints the index after it has moved on.
    AdvanceProgress();
    GameManager::Instance()->currentLevelWon = true;
    GameManager::Instance()->LevelWon();
    ReportMissionEvent(MissionEvent::kLevel);
    StopBall();
    Keys::QUARN_FAILS_COUNT.Set(0);
    FSMManager::Instance()->ChangePhase(GamePhase::SUCCESS, fromBonus);

    if (levelText) {
        levelText->object.SetActive(!Keys::EXOTIC_BOSS_WAS.IsSet() && !Keys::EXOTIC_BONUS_WAS.IsSet() &&
                                    !Keys::MISSION_WAS.IsSet());
        levelText->text = Localized("WIN_LEVEL_PASSED", *Base::currentLevel);
    }
    AdvanceChallenges(ChallengeType::CT_Level);
    SaveBestScore();
    scoreInRow = 0;
}

// The bonus run, the chest room and an advertisement come between the win and its screens, and a kill in
// any of them must cost neither the level nor what it pays.
void mc::BankWin() {
    // Called at the bonus run, at the finish and again from AdvanceProgress; this keeps the coins
    // and the chest from being granted twice.
    if (bankedWin_) return;
    const bool isSideLevel =
        Keys::EXOTIC_BOSS_LEVELS.IsSet() || Keys::EXOTIC_BONUS_LEVELS.IsSet() || Keys::MISSION.IsSet();
    bankedWin_ = BankedWin{isSideLevel};
    // A side level does not advance the main road, so the current index is stored again unchanged.
    const int next = isSideLevel ? *Base::currentLevel : Base::LevelNumber();
    Keys::QUARN_CURRENT_LEVEL.Set(next);

    // Compared before the stored maximum is raised. On the main road with a highest level of 7,
    // winning into 8 raises it and owes a chest, while winning into 5 is marked as already played.
    const bool isNewHighest = progress::HighestLevel() < next;
    if (isNewHighest) Keys::QUARN_CURRENT_MAX_LEVEL.Set(next);
    Keys::QUARN_ALREADY_PLAYED_LEVEL.Set(!isSideLevel && !isNewHighest);
    if (const auto coins = WinCoinView::Instance()) coins->EarnLevelCoins();
    if (const auto road = TrophiesRoadManager::Instance(); road && !isSideLevel && isNewHighest)
        road->OweChestOf(next);
}

void mc::AdvanceProgress() {
    BankWin();
    // The number is taken before the index moves, because the final report still needs the level
    // that was won.
    finishedLevelNumber = Base::LevelNumber();
    if (!bankedWin_->isSideLevel) Base::currentLevel = Base::LevelNumber();
}

void mc::SaveBestScore() {
    if (Keys::QUARN_BEST_SCORE.Get() < score) Keys::QUARN_BEST_SCORE.Set(score);
    // Reports the stored best, not the score of this attempt, which may be lower.
    SetChallenges(ChallengeType::CT_Score, Keys::QUARN_BEST_SCORE.Get());
}

void mc::Fail(bool skipFS) {
    // An immortal ball leaves before the dead flag is set. The flag makes a second deadly contact
    // do nothing until a revival clears it.
    if (isImmortal || std::exchange(isDead_, true)) return;
    // With an offer the ball dies visibly, but no failure is booked: the phase, the tries and the
    // fail count stay as they are here.
    if (const auto offer = MissionReviveScreen::ForFailure()) {
        ManualDeath();
        return offer->OpenReviveScreen();
    }

    FSMManager::Instance()->ChangePhase(GamePhase::FAILURE);
    GameManager::Instance()->LevelFailed();
    CountExoticFailure(Keys::EXOTIC_BONUS_LEVELS, Keys::EXOTIC_BONUS_TRY);
    CountExoticFailure(Keys::EXOTIC_BOSS_LEVELS, Keys::EXOTIC_BOSS_TRY);

    // ManualDeath also stops the ball and clears the combo, so skipping the effects skips those
    // too.
    if (!skipFS) ManualDeath();
    ShowDeathTexts();
    // Kept after the death texts, which compare the score with the stored best; saving first would
    // hide every new record.
    SaveBestScore();
    Keys::QUARN_FAILS_COUNT.Add(1);
}

void mc::ManualDeath() {
    scoreInRow = 0;
    StopBall();
    extraSplashDeath->Play();
    death->Play();
    object.SetLocalScale(kFlattened);
}

void mc::ShowDeathTexts() {
    if (restartPercentage)
        restartPercentage->text =
            fmt::format("{}% {}", PercentPassed(currentPlatformId), Localized("COMPLETED"));
    if (!newRecord || Keys::QUARN_BEST_SCORE.Get() >= score) return;
    newRecord->object.SetActive(true);
    newRecord->text = fmt::format("{}\n{}", Localized("NEW_RECORD"), *score);
}

// Undoes what ManualDeath and Fail did to the ball: the dead flag, the kinematic body and the
// flattened scale. It then lifts the ball 20 units to give it room to fall.
void mc::Revive() {
    ++reviveCount;
    isDead_ = false;
    isActive = true;
    body->SetKinematic(false);
    object.SetLocalScale(kScale);
    object.Translate(kUp * kReviveLift);

    // Steps back one ring, so 5 becomes 4, while 0 and 1 stay. The tower is then told the same
    // index.
    if (currentPlatformId > 1) --currentPlatformId;
    Base::Instance()->Revive(currentPlatformId);
    if (Remote::WyxCasualUIConfig->AddBoostOnRevive)
        Boost(kReviveBoostSteps, BoostStepDuration, FeverTypes::Default);
    FSMManager::Instance()->ChangePhase(GamePhase::GAME);
}

void mc::OnRestart() {
    Keys::QUARN_SESSIONS_COUNT.Add(1);
    SetScore(0);
}

void mc::LevelFinishTracking(bool win) {
    const Base& tower = *Base::Instance();
    const LevelManager& level = *LevelManager::instance;
    const Ref<Object> ring = tower.Ring(currentPlatformId);
    // There may be no ring at this index, or no view on it; the report then names the Special
    // type.
    const auto view = ring ? ring->Get<GamePlatformView>() : nullptr;

    sdk::Properties context{
        {"Completion", std::to_string(PercentPassed(currentPlatformId))},
        {"PlatformsCount", std::to_string(tower.RingCount())},
        {"BoostCount", tower.boostCount},
        {"BoostUsed", boostUsed},
        {"PlatformType", ToString(view ? view->platformType : PlatformType::Special)},
        {"PlatformIndex", std::to_string(currentPlatformId + 1)},
        {"coin_balance", CurrencyManager::GetCurrency()},
        {"SkinName", prefs::GetString(Keys::QUARN_SKIN_CURRENT, "ball")},
        {"LevelType", ToString(level.levelType)},
        {"reviveCount", reviveCount},
        {"fevercount", feverCount},
        {"feverplatformcount", feverPlatformCount},
    };
    if (IsExotic(level.levelType)) context["ExoticLevelNumber"] = level.exoticLevelNumber + 1;
    if (const LifeSystemManager& hearts = *LifeSystemManager::Instance(); hearts.IsEnabled())
        context["lives_used"] = Remote::WyxLifeSystemConfig->StartLives - hearts.GetLives();
    if (const auto boosters = BoostersManager::Instance()) {
        const std::string& used = boosters->GetPowerUpUsed();
        context["powerup_used"] = !used.empty();
        if (!used.empty()) context["powerup_type"] = used;
    }
    // After a win the index has already moved on, so the number kept by AdvanceProgress is
    // reported; otherwise the current one is still right.
    const int played = isLevelFinished ? finishedLevelNumber : Base::LevelNumber();
    Tarnmoss().OnGameFinished(win, score, std::to_string(played), context);
}

Routine mc::NextLevelChallenges() {
    Tarnmoss().TrackCustomEvent({"Level Passed", {{"Level", *Base::currentLevel}}});
    co_await wait::Seconds(1.5f);
    // The callback is empty, so the reload below does not depend on the advertisement reporting
    // back.
    QuarnAdsManager::Instance()->ShowInterstitial({}, "LevelPassedFS");
    scenes::Load(scenes::Active());
}

} // namespace quarn
