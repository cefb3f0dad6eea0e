#pragma once

#include "framework/Prelude.h"

namespace quarn {

/// Shows a sign while a scroll view's content goes on below the view, so that what lies there is looked for.
class MoreBelow final : public Component {
public:
    Ref<ScrollView> scroll;
    Ref<Object> sign;

private:
    void OnLateUpdate() override;
    void OnDisable() override { sign->SetActive(false); }
};

} // namespace quarn
