#pragma once

#include "framework/Prelude.h"

namespace quarn {

/// Springs open each time its element is enabled.
class QibPanel : public Component {
public:
    bool ignoresTimeScale = false;

    void TweenToScale();

protected:
    void OnEnable() override { TweenToScale(); }
    /// A bounce under way plays on.
    void OnDisable() override { sizeTweenChain = {}; }
    void OnDestroy() override { sizeTweenChain.Complete(); }

    Tween sizeTweenChain;
};

} // namespace quarn
