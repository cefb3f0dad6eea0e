#pragma once

#include "gameplay/tower/GamePlatformView.h"

namespace quarn {

/// One platform of the bonus run. Landing on it multiplies the score by its value.
class BonusEndPlatformView final : public GamePlatformView {
public:
    /// 0 on the top platform.
    int Value = 0;
    /// May be absent.
    Ref<WorldText> ValueText;

    void Setup(int value, const MaterialPtr& material);
    /// Pins the label where it is now, so that it does not turn with the tower.
    void Initialize();
    /// Pulses between its colour and white from now on.
    void Highlight();

private:
    void OnLateUpdate() override;
    void OnTriggerEnter(Collider&) override;

    Vec3 labelPosition_{0};
    Quat labelRotation_;
    bool hit = false;
};

} // namespace quarn
