#pragma once

#include "engine/canvas/Landmarks.h"

namespace engine {

class CanvasGroup;

/// Shows its object, a notice, where it meets nothing that a player reads or presses. It tries the places
/// from `place` down, and while none is free it waits for its turn; once shown, it gives way at once to
/// whatever comes to lie under it, such as a screen that opens, and comes back for the rest of its time when
/// there is room again. It is out of sight until shown, and back where it started when it has gone.
class Notice final : public Component {
public:
    /// The anchored position of the first place tried; none keeps the one that it starts at.
    std::optional<Vec2> place;
    /// Each next place lies this much lower, until the notice would reach below `lowest`, a fraction of the
    /// screen's height.
    float step = 40, lowest = 0.1f;
    /// It comes this far down into its place as it fades in, and goes back up as it fades out.
    float slide = 60, fadeSeconds = 0.25f;
    /// Runs each time that a show has ended and the notice has gone.
    std::function<void()> onGone;

    /// Shows it for `seconds` of real time once a place is free; `onShown` runs as it comes into sight. Asked
    /// again, it starts over.
    void Show(float seconds, std::function<void()> onShown = {});
    /// Sends it away, or stops its wait.
    void Hide();
    /// Out of sight at once, and back where it started.
    void Clear();
    /// Shown, or waiting to be.
    bool IsBusy() const { return busy_; }
    /// In sight now, coming or going too.
    bool IsInSight() const;

private:
    void OnCreate() override;
    void OnDisable() override { Clear(); }

    Routine Run(float seconds, std::function<void()> onShown);
    /// Once done, it is no longer busy.
    Routine Leave(float seconds, bool isDone);
    /// The anchored position of the first free place.
    std::optional<Vec2> FreePlace();
    Rect RectAt(Vec2 anchored);
    bool IsFreeHere() const;
    CanvasGroup& Group();
    void PutAway(bool isBusy);

    Ref<CanvasGroup> group_;
    RoutineHandle run_;
    std::optional<Vec2> start_;
    bool busy_ = false;
};

} // namespace engine
