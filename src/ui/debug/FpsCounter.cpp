#include "ui/debug/FpsCounter.h"

namespace quarn {

void FpsCounter::OnEnable() {
    // A stretch spent hidden says nothing of the frames now.
    frames_ = 0;
    elapsed_ = measured_ = 0;
    Show();
}

void FpsCounter::OnUpdate() {
    ++frames_;
    elapsed_ += time::UnscaledDelta();
    if (elapsed_ < refreshSeconds) return;
    measured_ = float(frames_) / elapsed_;
    frames_ = 0;
    elapsed_ = 0;
    Show();
}

void FpsCounter::Show() {
    if (label) label->text = measured_ > 0 ? fmt::format("{:.0f} FPS", measured_) : "- FPS";
}

} // namespace quarn
