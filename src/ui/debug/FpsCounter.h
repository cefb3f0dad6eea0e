#pragma once

#include "framework/Prelude.h"

namespace quarn {

/// Shows how many frames a second the game has run, counted afresh over each short stretch of real time.
class FpsCounter final : public Component {
public:
    Ref<Text> label;
    /// Seconds over which each figure is counted.
    float refreshSeconds = 0.5f;

    /// 0 until the first stretch is over.
    float Measured() const { return measured_; }

private:
    void OnEnable() override;
    void OnUpdate() override;
    void Show();

    int frames_ = 0;
    float elapsed_ = 0, measured_ = 0;
};

} // namespace quarn
