#pragma once

#include "framework/Prelude.h"

namespace quarn {

/// Lays its sprite on whatever is under the ball, smaller and fainter the higher the ball is.
class BallShadow final : public Component {
public:
    Ref<Object> ball;
    Ref<SpriteRenderer> shadow;
    /// From this height the shadow is gone.
    float range = 26;
    float darkness = 0.55f;

private:
    void OnLateUpdate() override {
        const auto ground = physics::Raycast({ball->Position(), -kUp}, range);
        shadow->SetEnabled(ground.has_value());
        if (!ground) return;
        const float nearness = 1 - ground->distance / range;
        object.SetPosition(ground->point);
        object.SetLocalScale(Lerp(0.55f, 1.f, nearness));
        shadow->color.a = darkness * nearness;
    }
};

} // namespace quarn
