#pragma once

#include "framework/Prelude.h"

namespace quarn {

/// Keeps the notification banner on its object clear of the score while an attempt is played: it comes down
/// `dropInPlay` further then, and leaves with the play rather than lie over the heading of the screen after
/// it.
class BannerPlacement final : public Component {
public:
    float dropInPlay = 0;

private:
    void OnFirstFrame() override;

    bool inPlay_ = false;
};

} // namespace quarn
