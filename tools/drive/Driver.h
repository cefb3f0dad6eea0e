#pragma once

#include "app/Launch.h"
#include "drive/NoticeWatch.h"
#include "drive/Steering.h"
#include "drive/Words.h"
#include "engine/core/Json.h"

#include <set>

namespace quarn {
class Display;
}

namespace quarn::drive {

/// Runs the real game without a display, on a virtual clock, and acts on it only as a player can.
class Driver {
public:
    struct Answer {
        bool ok = true;
        /// One line.
        std::string json;
    };

    explicit Driver(const Options& options, Opening opening = {});
    ~Driver();

    /// Nothing for a blank line or a `#` comment.
    std::optional<Answer> Execute(std::string_view line);

    /// Starts the game, unless it has started.
    void Open();
    void Relaunch();
    void Quit();

    /// One frame, `draw` within it. The steering comes first, outside the frame.
    void Step(const std::function<void()>& draw = {});
    /// The game's part of the last step: all but the steering.
    float LastFrameMilliseconds() const { return lastFrameMilliseconds_; }
    /// Frames of this length from now on, as a slower or faster display would give; the limits of `RunFor`
    /// and `RunUntil` stay in seconds.
    void SetFrameSeconds(float seconds) { frameSeconds_ = seconds; }
    void RunFor(float seconds);
    /// False when the condition has not come true within the limit.
    bool RunUntil(const std::function<bool()>& condition, float limitSeconds);
    void Tap(Vec2 pixel);
    void Drag(Vec2 from, Vec2 to, float seconds);
    void Stroke(Key key);

    /// It is opened when first asked for, since most runs never draw.
    Display& GetDisplay();
    /// The driver's own random numbers, which leave the game's alone.
    RandomGenerator& Dice() { return dice_; }

    /// Logged errors that are neither announced nor by design.
    std::vector<std::string> UnexpectedErrors() const;
    /// Announces the errors that have this text in them.
    void AllowError(std::string text) { allowedErrors_.push_back(std::move(text)); }
    /// From now on only errors that the engine had to catch are unexpected.
    void AllowComplaints() { allowsComplaints_ = true; }
    bool HasHeard(const std::string& clip) const { return heard_.contains(clip); }
    void ForgetHeard() { heard_.clear(); }
    /// Each time that a notice lay over a heading, a counter, the HUD, a button, a screen or another notice.
    const std::vector<std::string>& NoticeFaults() const { return noticeWatch_.Faults(); }

    Steering& GetSteering() { return steering_; }

private:
    Json::Members Dispatch(Words& words);

    std::optional<TemporaryFolder> temporaryFolder_;
    LaunchSettings settings_;
    Int2 windowSize_;
    RandomGenerator dice_;
    Steering steering_;
    NoticeWatch noticeWatch_;
    std::unique_ptr<Display> display_;
    std::optional<Launch> launch_;
    bool isOpen_ = false, allowsComplaints_ = false;
    std::vector<std::string> allowedErrors_;
    std::set<std::string> heard_;
    float lastFrameMilliseconds_ = 0;
    float frameSeconds_ = time::kFixedStep;
};

/// Frames that make up these seconds.
int FramesIn(float seconds);

/// Answers the commands on standard input and returns the exit code.
int Serve(const Options& options, Opening opening = {});
/// The whole of a `main` that does so.
int Main(int argc, char** argv, Opening opening = {});

} // namespace quarn::drive
