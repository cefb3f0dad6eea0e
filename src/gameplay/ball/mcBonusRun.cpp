/*
 * Plays the bonus run that can follow a won level. The first touch of a bonus platform banks the
 * win and throws the ball up again; the next one stops it and multiplies the score by that
 * platform's value. After the count-up the chest room takes over, and its closing leads to the
 * win.
 */
#include "gameplay/ball/mc.h"

#include "framework/flow/FSMManager.h"
#include "framework/services/HapticController.h"
#include "gameplay/bonus/BonusEndPlatformView.h"
#include "gameplay/tower/Base.h"
#include "rewards/chestroom/Keys.h"
#include "ui/screens/UI.h"

namespace quarn {
namespace {

constexpr float kCelebrationDrop = 10;
constexpr float kPauseSeconds = 1;
constexpr float kCountSeconds = 1.5f;

} // namespace

void mc::StartBonusEnd() {
    isBonusEndStarted = true;
    // Banked before the run begins, so that quitting during it still finishes the level.
    BankWin();
    FSMManager::Instance()->ChangePhase(GamePhase::BONUSEND);
    bell->Play();
    setUpvelocity = true;
    Celebrate();
    Base::Instance()->StartBonusEnd();
    UI::Instance()->HideTopBar();
    BonusEndStarted.Raise();
}

void mc::StopBonusEnd(BonusEndPlatformView& platform) {
    isBonusEndStarted = false;
    bonusEndLevel = true;
    StopBall();
    pass->Play();
    Celebrate();
    platform.Highlight();

    // Worked out once, before the count-up starts to change the score: 40 points on a platform
    // worth 3 count from 40 to 120.
    const int multiplied = SaturatingMultiply(score, platform.Value);
    Tarnmoss().TrackCustomEvent(
        {"BonusEndCompleted", {{"BonusEnd_Value", platform.Value}, {"BonusEnd_Score", multiplied}}});
    const auto count = [this](int value) {
        SetScore(value);
        HapticController::Instance()->DoHapticLight();
    };
    tween::Sequence(this)
        .AppendInterval(kPauseSeconds)
        .Append(tween::Value(this, *score, multiplied, kCountSeconds, count))
        .OnComplete(this, [this] {
            ThroughChestRoom({this, &mc::CloseChestRoom});
        });
}

void mc::Celebrate() {
    splash->Play();
    Instantiate(CelebrationEffect,
                {Base::Instance()->object, object.Position() - kUp * kCelebrationDrop, Quat{}});
    HapticController::Instance()->DoHapticLight();
}

} // namespace quarn
