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
    /// A component is switched off before it goes, so this also ends the bounce that that forgot.
    void OnDestroy() override { tween::Complete(this); }

    Tween sizeTweenChain;
};

} // namespace quarn
