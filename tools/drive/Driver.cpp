/*
 * Runs the game for a stream of text commands and answers each with a line of JSON. A line goes
 * from `Serve` through `Execute` to `Dispatch`, which launches and opens the game if need be and
 * then runs the command. Commands move time on through `Step`, on which taps, drags, strokes and
 * timed runs are built, so the game advances only while a command or the opening asks for frames.
 * Failures come back as answers and do not end the session.
 */
#include "drive/Driver.h"

#include "app/Display.h"
#include "drive/Commands.h"
#include "engine/render/Captures.h"

#include <iostream>

namespace quarn::drive {
namespace {

using namespace std::chrono_literals;

// With no date in the options, runs begin at this same calendar time.
constexpr LocalTime kUsualStart = std::chrono::local_days{2027y / 1 / 5} + 10h;
/// How long a tap or a key is held, and then how long the game gets to answer it.
constexpr int kHoldFrames = 2, kSettleFrames = 2;

/// What the game logs as an error although nothing is wrong: whole messages, so that an error about one of
/// the objects named here still counts.
const std::vector<std::string> kErrorsByDesign{"--- Forced Interstitial", "BonusPlayButtons",
                                               "BossPlayButtons"};

} // namespace

// The runtime settings must be complete before the launch is made from them, so `launch_` comes
// last. The game itself is not opened here but by the first command that needs it. The dice take
// the complement of the game's seed: repeatable, yet a different sequence.
Driver::Driver(const Options& options, Opening opening)
    : settings_(LaunchSettings::From(options, std::move(opening))),
      windowSize_(options.size.value_or(DeviceFacts().screenSize)), dice_(~settings_.runtime.seed) {
    RuntimeSettings& runtime = settings_.runtime;
    runtime.calendarStart = options.now.value_or(kUsualStart);
    runtime.device.screenSize = Int2(ViewportOf(windowSize_).Size());
    if (options.dataFolder.empty()) runtime.device.dataFolder = temporaryFolder_.emplace().Path();
    launch_.emplace(settings_);
}

// The game is still heard as it quits, so it goes before what the driver keeps of it.
Driver::~Driver() {
    Quit();
}

std::optional<Driver::Answer> Driver::Execute(std::string_view line) {
    const std::size_t start = line.find_first_not_of(" \t\r");
    if (start == std::string_view::npos || line[start] == '#') return std::nullopt;
    // Whatever standard exception a command throws becomes an answer with "ok" false, and the next
    // line can still be executed.
    try {
        Words words(line);
        Json::Members members = Dispatch(words);
        // Put in front, so that each successful answer begins with "ok".
        members.emplace(members.begin(), "ok", true);
        return Answer{true, Json::Object(members).Text()};
    } catch (const std::exception& error) {
        return Answer{false, Json::Object({{"ok", false}, {"error", error.what()}}).Text()};
    }
}

Json::Members Driver::Dispatch(Words& words) {
    const std::string name = words.Word();
    const Command* command = FindCommand(name);
    if (!command) throw Failure("unknown command \"{}\"; `help` lists them", name);
    if (!launch_) launch_.emplace(settings_); // a relaunch was refused
    // `set` runs without opening the game, so it can still act before the first frame.
    if (name != "set") Open();
    return command->run(*this, words);
}

// The flag is raised before the work, so later calls return at once until `Quit` lowers it. The
// closing `Step` means that the command which caused the opening finds a game that has run a
// frame.
void Driver::Open() {
    if (std::exchange(isOpen_, true)) return;
    audio::played.Add(PersistentOwner(), [this](std::string_view clip) { heard_.emplace(clip); });
    launch_->Open();
    Step();
}

void Driver::Relaunch() {
    // The calendar goes on, and a new launch does not repeat the last one's luck.
    settings_.runtime.calendarStart = time::LocalNow();
    ++settings_.runtime.seed;
    Quit();
    launch_.emplace(settings_);
    Open();
}

// Steering lets go while the launch still exists. Lowering `isOpen_` lets the next `Open` start
// afresh.
void Driver::Quit() {
    steering_.Lift();
    launch_.reset();
    isOpen_ = false;
}

void Driver::Step(const std::function<void()>& draw) {
    steering_.Step();
    // Taken after the steering has stepped, so that its planning does not count towards the frame
    // time.
    const auto start = std::chrono::steady_clock::now();
    // A frame that is not drawn still serves the pictures that the game asks for.
    launch_->GetRuntime().Frame(frameSeconds_, [&] {
        if (draw)
            draw();
        else if (captures::ArePending())
            GetDisplay().ServeCaptures();
    });
    lastFrameMilliseconds_ =
        std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count();
    noticeWatch_.Look(time::Unscaled());
}

// Whole frames, rounded to the nearest: at 0.02 s a frame, 0.5 s makes 25 steps, and anything
// under half a frame makes none.
void Driver::RunFor(float seconds) {
    for (int left = RoundToInt(seconds / frameSeconds_); left > 0; --left) Step();
}

// The condition is tested before each step and once more after the last one. A limit of zero
// therefore tests it once without moving time.
bool Driver::RunUntil(const std::function<bool()>& condition, float limitSeconds) {
    for (int left = RoundToInt(limitSeconds / frameSeconds_); !condition(); --left) {
        if (left == 0) return false;
        Step();
    }
    return true;
}

// A drag that goes nowhere. The press takes one frame and the move (2 - 1) more, which adds up to
// `kHoldFrames`.
void Driver::Tap(Vec2 pixel) {
    Drag(pixel, pixel, (kHoldFrames - 1) * time::kFixedStep);
}

// The aim is put back on the way out, even when a step throws, so a drag does not end the steering
// that was under way.
void Driver::Drag(Vec2 from, Vec2 to, float seconds) {
    // There is one finger, so steering waits.
    const Guarantee resumeSteering([this, aim = steering_.GetAim()] { steering_.SetAim(aim); });
    const bool wasSteering = steering_.IsGripping();
    steering_.SetAim({});
    // One frame without an aim, so that steering gives up the finger before the drag presses it.
    if (wasSteering) Step();

    input::feed::Press(from);
    Step();
    const int frames = std::max(1, FramesIn(seconds));
    for (int frame = 1; frame <= frames; ++frame) {
        // The fraction ends at exactly 1: four frames give 0.25, 0.5, 0.75 and 1, so the finger is
        // at `to` before it lifts.
        input::feed::Move(Lerp(from, to, float(frame) / float(frames)));
        Step();
    }
    input::feed::Release(to);
    RunFor(kSettleFrames * time::kFixedStep);
}

void Driver::Stroke(Key key) {
    input::feed::KeyDown(key);
    // The key must stay down across frames, since the game sees input only while frames run; the
    // second wait gives it time to respond.
    RunFor(kHoldFrames * time::kFixedStep);
    input::feed::KeyUp(key);
    RunFor(kSettleFrames * time::kFixedStep);
}

Display& Driver::GetDisplay() {
    if (!display_)
        display_ =
            std::make_unique<Display>(WindowSettings{"Quarn", windowSize_, WindowSettings::Mode::Offscreen});
    return *display_;
}

// Filters a copy, so the log keeps its entries. Messages by design must match in full, while
// announced ones need only contain the allowed text. Once complaints are allowed, whatever does
// not start with "Caught in" is dropped as well.
std::vector<std::string> Driver::UnexpectedErrors() const {
    std::vector<std::string> errors = log::Recent(log::Level::Error);
    std::erase_if(errors, [](const std::string& error) {
        return std::ranges::find(kErrorsByDesign, error) != kErrorsByDesign.end();
    });
    if (allowsComplaints_)
        std::erase_if(errors, [](const std::string& error) { return !error.starts_with("Caught in"); });
    for (const std::string& allowed : allowedErrors_)
        std::erase_if(errors, [&](const std::string& error) { return Contains(error, allowed); });
    return errors;
}

// Counts in fixed steps, whatever length `SetFrameSeconds` has given the driver's frames.
int FramesIn(float seconds) {
    return RoundToInt(seconds / time::kFixedStep);
}

int Serve(const Options& options, Opening opening) {
    Driver driver(options, std::move(opening));
    bool allOk = true;
    for (std::string line; std::getline(std::cin, line);) {
        const auto answer = driver.Execute(line);
        if (!answer) continue;
        allOk &= answer->ok;
        // `std::endl` flushes, so a program at the other end of a pipe can read the answer before
        // it sends the next command.
        std::cout << answer->json << std::endl;
    }
    // Notice faults are told after the input ends, and one is enough for exit code 1 even if each
    // command succeeded.
    for (const std::string& fault : driver.NoticeFaults()) {
        std::cout << Json::Object({{"ok", false}, {"error", fault}}).Text() << std::endl;
        allOk = false;
    }
    return allOk ? 0 : 1;
}

int Main(int argc, char** argv, Opening opening) {
    return RunProgram(argc, argv, Options::Audience::Driver,
                      [&](const Options& options) { return Serve(options, opening); });
}

} // namespace quarn::drive
