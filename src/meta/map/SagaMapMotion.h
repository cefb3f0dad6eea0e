#pragma once

#include "framework/Prelude.h"

// What keeps the map's picture alive and whole. None of it bears on the rules.
namespace quarn {

/// Grows out of the water as it comes into the camera's view range, and shrinks away just before the pool
/// would snatch it.
class SurfacesInView final : public Component {
public:
    /// How far it stands beyond the platform that it comes and goes with.
    float lead = 0;

private:
    static constexpr float kMargin = 0.2f, kSpeed = 5;

    void OnLateUpdate() override;

    float risen_ = 1;
};

/// Turns its object squarely to the camera.
class FacesMapCamera final : public Component {
    void OnLateUpdate() override { object.SetRotation(Camera::Main()->object.Rotation()); }
};

/// Mirrors its object whenever that stands left of the middle of the path.
class MirroredOnLeft final : public Component {
    void OnLateUpdate() override { object.SetLocalScale({object.Position().x < 0 ? -1 : 1, 1, 1}); }
};

/// Tilts to and fro, each object in its own time.
class RocksOnSwell final : public Component {
public:
    float degrees = 3;

private:
    void OnUpdate() override;
};

/// Repeats its children along the path, by moving each a whole `length` when the camera leaves it behind.
class EndlessScenery final : public Component {
public:
    float length = 0;

private:
    static constexpr float kKeptBehind = 4;

    void OnLateUpdate() override;
};

/// Keeps the camera's width and bottom edge on a screen taller than the one that it was aimed for.
class FitsTallScreens final : public Component {
    void OnCreate() override;
    void OnLateUpdate() override;

    float fieldOfView_ = 0, pitch_ = 0;
};

} // namespace quarn
