/*
 * Pops a panel open with a short bounce, one tween for each row of the table, played in sequence.
 */
#include "ui/kit/panels/QibPanel.h"

namespace quarn {
namespace {

struct Swing {
    float scale;
    Ease ease;
};

constexpr float kStartScale = 0.8f, kSwingSeconds = 0.1f;
// The swings miss 1 by less and less, 0.02, 0.014, 0.004 and 0.0028, and the last must land on 1
// to leave the panel at full size. Five of 0.1 seconds take half a second.
constexpr Swing kBounce[] = {{1.02f, Ease::OutSine},
                             {0.986f, Ease::InOutSine},
                             {1.004f, Ease::InOutSine},
                             {0.9972f, Ease::InOutSine},
                             {1, Ease::OutSine}};

} // namespace

void QibPanel::TweenToScale() {
    object.SetLocalScale({kStartScale, kStartScale, 0});
    const Sequence chain = tween::Sequence(this);
    for (const auto [scale, ease] : kBounce)
        chain.Append(tween::Scale(object, scale, kSwingSeconds).Eased(ease));
    sizeTweenChain = chain.Unscaled(ignoresTimeScale);
}

} // namespace quarn
