/*
 * Plays at random for a given time and fails on the first sign of trouble. Each antic draws its
 * choices from the driver's dice, apart from the game's random numbers, and runs the game for some
 * frames. After each one the command looks for new logged errors, new notice faults and a game
 * that offers nothing to do.
 */
#include "drive/Commands.h"
#include "drive/Gameplay.h"

namespace quarn::drive {
namespace {

constexpr float kStuckSeconds = 30;

Vec2 AnyPixel(RandomGenerator& dice) {
    const float x = dice.Range(0.f, screen::Width()), y = dice.Range(0.f, screen::Height());
    return {x, y};
}

// Does nothing, and takes no time, when there is no button.
void TapAButton(Driver& driver) {
    const auto buttons = canvas::Tappables();
    if (!buttons.empty()) driver.Tap(buttons[driver.Dice().Range(0, int(buttons.size()))].pixel);
}

void TapAnywhere(Driver& driver) {
    driver.Tap(AnyPixel(driver.Dice()));
}

void DragAnywhere(Driver& driver) {
    const Vec2 from = AnyPixel(driver.Dice()), to = AnyPixel(driver.Dice());
    driver.Drag(from, to, driver.Dice().Range(0.05f, 0.8f));
}

void Idle(Driver& driver) {
    driver.RunFor(driver.Dice().Range(0.05f, 1.f));
}

void SteerAWhile(Driver& driver) {
    Steering& steering = driver.GetSteering();
    const auto before = steering.GetAim();
    // The dice give 0 to 3, and only 0 means losing, so three times in four it steers to win.
    steering.SetAim(driver.Dice().Range(0, 4) ? Aim::Win : Aim::Lose);
    const auto isOver = [] { return !CurrentAttempt() || !CurrentAttempt()->isBallInPlay; };
    // Either outcome will do: play has ended or the time is up.
    driver.RunUntil(isOver, driver.Dice().Range(0.5f, 8.f));
    steering.SetAim(before);
}

/// One that is listed twice is twice as likely.
constexpr void (*kAntics[])(Driver&) = {TapAButton,   TapAButton,  TapAnywhere, DragAnywhere,
                                        DragAnywhere, SteerAWhile, SteerAWhile, Idle};

bool HasSomethingToDo() {
    const auto attempt = CurrentAttempt();
    return (attempt && attempt->isBallInPlay) || !canvas::Tappables().empty();
}

} // namespace

Reply Monkey(Driver& driver, Words& words) {
    const std::chrono::duration<double> duration(words.Seconds());
    words.End();

    // The calendar is the one clock that no pause or advertisement stops.
    const LocalTime start = time::LocalNow();
    const auto elapsed = [&] { return std::chrono::duration<double>(time::LocalNow() - start); };
    // What was wrong before the run is not held against it; only a change in the errors counts.
    const auto errorsBefore = driver.UnexpectedErrors();
    const std::size_t faultsBefore = driver.NoticeFaults().size();
    auto lastChance = elapsed();
    int antics = 0;
    for (; elapsed() < duration; ++antics) {
        kAntics[driver.Dice().Range(0, int(std::size(kAntics)))](driver);
        if (const auto errors = driver.UnexpectedErrors(); errors != errorsBefore && !errors.empty())
            throw Failure("an error was logged after {:.1f} s: {}", elapsed().count(), errors.back());
        // The old count is also the index of the first new fault.
        if (driver.NoticeFaults().size() > faultsBefore)
            throw Failure("a notice covered what it must not: {}", driver.NoticeFaults()[faultsBefore]);
        // Each moment with a button or a ball in play restarts the wait, so only an unbroken
        // `kStuckSeconds` without either counts as stuck.
        if (HasSomethingToDo()) lastChance = elapsed();
        if ((elapsed() - lastChance).count() >= kStuckSeconds)
            throw Failure("stuck since {:.1f} s, with no button and no ball in play; it shows {}",
                          lastChance.count(), Json::ArrayOf(canvas::VisibleTexts()).Text());
    }
    return {{"actions", antics}};
}

} // namespace quarn::drive
