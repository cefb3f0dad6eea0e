#pragma once

#include "framework/Prelude.h"

namespace quarn {

/// The tower reads the finger through any screen. It holds still while a pop-up with one of these is active,
/// in whatever order several of them come and go.
class TowerLock final : public Component {
public:
    static bool IsHeld() { return *holders_ > 0; }

private:
    void OnEnable() override { ++*holders_; }
    void OnDisable() override { --*holders_; }

    static inline Static<int> holders_;
};

} // namespace quarn
