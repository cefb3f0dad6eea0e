/*
 * Shows the sign once the content's lower edge lies over one unit below the view's.
 */
#include "ui/kit/scroll/MoreBelow.h"

namespace quarn {

void MoreBelow::OnLateUpdate() {
    constexpr float kSlack = 1;
    const float hidden = scroll->object.WorldRect().min.y - scroll->content->WorldRect().min.y;
    sign->SetActive(hidden > kSlack);
}

} // namespace quarn
