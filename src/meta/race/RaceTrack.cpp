/*
 * Draws a race as markers climbing past level marks, on the map or during a level. Opening the
 * display places each opponent by the time it has left and starts a tween to the next mark; when
 * the race reports a completed level, the tweens are rebuilt from the current times. The tweens
 * are only for show: times and ranks come from the Race that ShownRace returns.
 */
#include "meta/race/RaceTrack.h"

#include "framework/config/RemoteConfigsLoader.h"
#include "framework/helpers/Collections.h"
#include "framework/prefs/Progress.h"
#include "gameplay/flow/GameManager.h"
#include "meta/race/RaceModeManager.h"

namespace quarn {
namespace {

constexpr float kSetupDelay = 0.5f, kFadeSeconds = 0.25f;
/// An opponent who is still in a level stays this far short of the next mark.
constexpr int kShortfall = 50;
/// With time to spare an opponent seems to fail once, and slides back to the last mark.
constexpr float kLongSeconds = 40, kShortSeconds = 20, kSlideBackSeconds = 1;

Ease RandomEase() {
    return Collections::GetRandom<Ease>({Ease::Linear, Ease::OutQuad, Ease::OutSine, Ease::OutCubic});
}

} // namespace

void RaceModeRaceProgressUI::OnEnable() {
    if (Keys::RACE_IN_PROGRESS.Get() == 0 || (Remote::WyxMissionConfig->Mission && Keys::MISSION.IsSet()))
        return ForceHideRaceModeUI();
    group->alpha = 0;
    StartRoutine([this]() -> Routine {
        co_await wait::Seconds(kSetupDelay);
        SetupProgressUI();
    });
}

void RaceModeRaceProgressUI::OnDisable() {
    for (const Tween& run : racersTween) run.Kill();
}

Race& RaceModeRaceProgressUI::ShownRace() const {
    if (isOnSagaMap) return *RaceModeSagaMapManager::Instance();
    return *RaceModeManager::Instance();
}

void RaceModeRaceProgressUI::SetupProgressUI() {
    if (!RaceModeSagaMapManager::Instance())
        return log::Error("Couldn't find RaceModeSagaMapManager.Instance");
    Race& race = ShownRace();
    // Removed first so that opening the display again does not subscribe it twice.
    race.updateRaceUI.Remove(this);
    race.updateRaceUI.Add(this, &RaceModeRaceProgressUI::UpdateUI);
    if (isOnSagaMap) race.SetupPlayerProfile();
    playerFlag->sprite = race.realPlayerProfile->Flag();
    for (int i = 0; const ProfilePtr& profile : race.racersProfiles)
        racersFlags[i++]->sprite = profile->Flag();

    const int start = Keys::RACE_START_LEVEL.Get(progress::CurrentLevel());
    for (int mark = 0; mark <= LastMark(); ++mark) {
        levelsNumberText[mark]->text = std::to_string(SaturatingAdd(start, mark + 1));
        levelsBackground[mark]->color =
            mark <= race.GetPlayerProgress() ? levelsBackground_completeColor : levelsBackground_notComplete;
    }
    // PlaceRacer sets it again if an opponent is already at the last mark, so the finish effect
    // does not play for an arrival that is past.
    firstFinish = false;
    for (int racer = 0; racer < Race::kRacers; ++racer) PlaceRacer(racer);
    // No opponent has the number -1, so no easing is redrawn and the choices made by PlaceRacer
    // stand.
    UpdateUI(-1);
    tween::Fade(group, 1, kFadeSeconds);
}

void RaceModeRaceProgressUI::PlaceRacer(int racer) {
    const Race& race = ShownRace();
    const int mark = std::min(race.GetRacerProgress(racer), LastMark());
    const int whole = race.racersTimePerLevel[racer], left = race.racersLevelTimeRemaining[racer];
    Vec3 position = racersView[racer]->LocalPosition();
    position.y = MarkY(mark);
    // With 40 seconds for the level and 10 left, the marker stands three quarters of the way to a
    // point kShortfall before the next mark. The test also rules out a division by zero, as whole
    // is then at least 2.
    if (mark < LastMark() && whole - left > 1)
        position.y = Lerp(position.y, MarkY(mark + 1) - kShortfall, 1 - float(left) / float(whole));
    racersView[racer]->SetLocalPosition(position);
    tweenEase[racer] = RandomEase();
    firstFinish |= mark == LastMark();
}

void RaceModeRaceProgressUI::UpdateUI(int fromRacerID) {
    const Race& race = ShownRace();
    playerSliderHead->SetValue(float(race.GetPlayerProgress()) / float(LastMark()));
    for (int racer = 0; racer < Race::kRacers; ++racer) {
        if (racer == fromRacerID) tweenEase[racer] = RandomEase();
        const int next = race.GetRacerProgress(racer) + 1;
        if (race.racersLevelTimeRemaining[racer] != 0 && !race.allRacersFinished && next <= LastMark())
            MoveRacer(racer, next);
    }
}

void RaceModeRaceProgressUI::MoveRacer(int racer, int mark) {
    const Race& race = ShownRace();
    const float left = float(race.racersLevelTimeRemaining[racer]);
    // Otherwise the old tween would go on pulling at the same marker.
    racersTween[racer].Kill();
    const Sequence run = tween::Sequence(this);
    racersTween[racer] = run;
    const auto moveTo = [&](float y, float seconds, Ease ease) {
        run.Append(tween::LocalMoveY(racersView[racer], y, seconds).Eased(ease));
    };
    // The last climb gets whatever time remains, so the run still ends when the level does: with
    // 60 seconds left, 30 go on the first climb, 1 on the slide back and 29 on the way to the
    // mark.
    const auto failAfter = [&](float spent) {
        moveTo(MarkY(mark - 1), kSlideBackSeconds, Ease::InCubic);
        moveTo(MarkY(mark), left - spent - kSlideBackSeconds, tweenEase[racer]);
    };

    if (left > kLongSeconds) {
        moveTo(MarkY(mark) - float(random::Range(kShortfall, 2 * kShortfall)), left / 2, tweenEase[racer]);
        failAfter(left / 2);
    } else if (float(race.racersTimePerLevel[racer]) > kLongSeconds && left > kShortSeconds) {
        tweenEase[racer] = Ease::Linear;
        // The pause comes out of the same time: with 30 seconds left and a pause of 2, the slide
        // takes 1 and the climb 27.
        const float hesitation = random::Range(0.2f, 2.5f);
        run.AppendInterval(hesitation);
        failAfter(hesitation);
    } else {
        moveTo(MarkY(mark), left, tweenEase[racer]);
    }
    // Runs after this method has returned, so mark is captured by value; the exchange lets only
    // the first arrival play the effect.
    run.OnComplete(this, [=, this] {
        if (mark == LastMark() && !std::exchange(firstFinish, true)) raceFirstOverFX->Play();
    });
}

void RaceModeUIDuringGameplay::OnFirstFrame() {
    const WyxRaceModeRemoteConfig& config = Remote::WyxRaceModeRemoteConfig;
    if (!progressUI || !config.RaceMode || !config.RaceModeUIDuringGameplay) return;
    GameManager& game = *GameManager::Instance();
    game.onLevelStart.Add(this, [this] { progressUI->SetParent(object); });
    // Hiding this object hides the progress display too, which became its child at the level's
    // start.
    for (Event<>* end : {&game.onLevelWon, &game.onLevelFail})
        end->Add(this, [this] { object.SetActive(false); });
}

} // namespace quarn
