#pragma once

#include "framework/Prelude.h"

namespace quarn {

/// Breathes: a scale that swings about 1.
class UIScaleWave final : public Component {
public:
    float _speed = 1, _amount = 0.3f;

private:
    void OnUpdate() override;
};

/// Swings a target between two local positions.
class MoveSinus final : public Component {
public:
    float speed = 10;
    Vec3 minPosition{0}, maxPosition{0, 1, 0};
    Ref<Object> target;
    /// The phase, in radians.
    float progress = 0;

private:
    void OnUpdate() override;
};

/// Turns its object about its own axes.
class Rotate final : public Component {
public:
    float speed = 0;
    /// Degrees a second at a speed of 1.
    Vec3 eulerAngles{0};

private:
    void OnUpdate() override { object.Rotate(eulerAngles * speed * time::Delta()); }
};

/// Scales its object from the first frame, once or back and forth.
class ScaleUIEffect final : public Component {
public:
    float m_Duration = 0, m_ScaleFactor = 0, m_Delay = 0;
    bool m_IsLooping = false;

private:
    void OnFirstFrame() override;
};

/// Calls attention to the menu button of the top border.
class TopBorderHandler final : public Component {
public:
    static constexpr float kPeakScale = 1.2f, kSwingSeconds = 0.75f;

    Ref<Object> MovesCounter, MainMenuButton, MainMenuFX;

private:
    void OnCreate() override;
};

} // namespace quarn
