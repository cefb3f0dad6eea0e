/*
 * Sets the steering's aim and plays whole levels through to the map. While the ball is in play the
 * steering does the work; otherwise the loop presses buttons that lead on. It looks at the screen
 * at short intervals and grows impatient when nothing helps, after which it presses whatever there
 * is. A level counts once success has been seen and the map is back.
 */
#include "drive/Commands.h"
#include "drive/Gameplay.h"
#include "framework/flow/SceneLoader.h"
#include "framework/helpers/Strings.h"

namespace quarn::drive {
namespace {

constexpr float kLevelLimitSeconds = 600;
constexpr float kGlanceSeconds = 0.25f;
/// After this long without the ball in play or a known button, any button will do.
constexpr float kPatienceSeconds = 8;

/// The buttons that lead on without spending anything, the best first.
constexpr std::string_view kWaysOn[] = {"Continue", "NoThanks", "Claim", "Open", "Close", "Restart", "Skip"};

bool IsOnMap() {
    const auto router = SceneLoader::Instance();
    return router && !router->gameplayInProgress && !router->gameplayLoadingInProgress && !CurrentAttempt();
}

bool TapIfThere(Driver& driver, const std::vector<canvas::Tappable>& buttons, std::string_view name) {
    // Searched from the back, so the last of several buttons with the same name is tapped.
    const auto found = std::ranges::find(buttons.rbegin(), buttons.rend(), name, &canvas::Tappable::name);
    if (found != buttons.rend()) driver.Tap(found->pixel);
    return found != buttons.rend();
}

/// False when there was nothing to do.
bool PressOn(Driver& driver, bool isImpatient) {
    const auto buttons = canvas::Tappables();
    // `any_of` stops at the first name that was tapped, so one call presses at most one button and
    // the order of `kWaysOn` decides which.
    if (std::ranges::any_of(kWaysOn, [&](auto name) { return TapIfThere(driver, buttons, name); }))
        return true;
    // "Play" is pressed off the map only when patience has run out.
    if ((IsOnMap() || isImpatient) && TapIfThere(driver, buttons, "Play")) return true;
    if (!isImpatient || buttons.empty()) return false;
    driver.Tap(buttons[driver.Dice().Range(0, int(buttons.size()))].pixel);
    return true;
}

/// Plays until a level is won and the map is back.
void WinOneLevel(Driver& driver) {
    bool won = false;
    const auto isDone = [&] {
        const auto attempt = CurrentAttempt();
        // Remembered, because `IsOnMap` requires that there be no attempt: success and the map are
        // never seen in the same frame.
        won |= attempt && attempt->phase == "SUCCESS";
        return won && IsOnMap();
    };
    float idle = 0;
    // `RunUntil` tests `isDone` at each frame, so a success that passes between two glances is
    // still noticed. Time spent in taps is not added to `spent`.
    for (float spent = 0; !driver.RunUntil(isDone, kGlanceSeconds); spent += kGlanceSeconds) {
        if (spent > kLevelLimitSeconds)
            throw Failure("no way on after {} s; the screen shows {}", kLevelLimitSeconds,
                          Json::ArrayOf(canvas::VisibleTexts()).Text());
        const auto attempt = CurrentAttempt();
        const bool isPlaying = attempt && attempt->isBallInPlay && driver.GetSteering().IsGripping();
        // Before play has begun, an offer may lie over a tower that can still be turned.
        const bool hasPressed =
            (!isPlaying || attempt->phase == "MAIN_MENU") && PressOn(driver, idle > kPatienceSeconds);
        // Playing or pressing resets the wait. Idle glances add 0.25 s each, so the 33rd in a row
        // brings it to 8.25 and the next one is impatient.
        idle = isPlaying || hasPressed ? 0 : idle + kGlanceSeconds;
    }
}

} // namespace

Reply Steer(Driver& driver, Words& words) {
    const std::string aim = words.Word();
    words.End();
    if (aim != "win" && aim != "lose" && aim != "off")
        throw Failure("steer takes win, lose or off, not \"{}\"", aim);
    driver.GetSteering().SetAim(aim == "off" ? std::nullopt
                                             : std::optional(aim == "win" ? Aim::Win : Aim::Lose));
    return {};
}

Reply PlayLevels(Driver& driver, Words& words) {
    const std::string count = words.Word();
    words.End();
    const auto levels = Strings::ParseInteger(count);
    // Zero is accepted and plays no level.
    if (!levels || *levels < 0) throw Failure("\"{}\" is not a number of levels", count);

    Steering& steering = driver.GetSteering();
    // The earlier aim returns even if a level fails with an exception.
    const Guarantee restoreAim([&steering, aim = steering.GetAim()] { steering.SetAim(aim); });
    steering.SetAim(Aim::Win);
    for (int level = 0; level < *levels; ++level) WinOneLevel(driver);
    // Gives the map time to show its button, but the command succeeds without it too.
    driver.RunUntil([] { return FindButton("Play").has_value(); }, kPatienceSeconds);
    return {};
}

} // namespace quarn::drive
