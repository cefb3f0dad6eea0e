#pragma once

#include "framework/base/Singleton.h"

namespace quarn {

/// The camera's rig. It follows the ball down, and up only when that climbs faster than a bounce.
class MainCamera final : public BaseSceneManager<MainCamera> {
public:
    /// How far above the followed height the rig is.
    float Yoffset = 21;
    Ref<Object> mcGO;
    Vec3 m_ReviveOffset{0};
    bool isFolloving = true;
    /// The shake.
    Vec3 offsetVector{0};

    void OnReviveCallback() { object.Translate(m_ReviveOffset); }

    /// These six move the camera within the rig.
    void SetOffsetX(float value) { SetOffset(0, value); }
    void SetOffsetY(float value) { SetOffset(1, value); }
    void SetOffsetZ(float value) { SetOffset(2, value); }
    void SetEulersX(float value) { SetEulers(0, value); }
    void SetEulersY(float value) { SetEulers(1, value); }
    void SetEulersZ(float value) { SetEulers(2, value); }

    /// Stops following and rises for a second.
    void GoUp();
    void Shake(float seconds, float frequency, float amplitudeFactor);

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnLateUpdate() override;
    void SetOffset(int axis, float value);
    void SetEulers(int axis, float value);

    Ref<Object> mainCameraTransform;
    Vec3 baseEulers{33, 0, 0};
};

/// Tilts and lifts the camera within its rig, as the remote record says.
class HighAngleCameraManager final : public Component {
public:
    Ref<Object> mainCameraObject;

private:
    void OnFirstFrame() override;
};

/// A simpler camera that eases down after the ball, between two borders.
class CMapCameraController final : public Component {
public:
    static inline Ref<CMapCameraController> instance;

    Ref<Object> ballTransform;
    /// The upper border, then the lower.
    Vec2 bordersRange{0};

    void SetBorders(float minCoordY, float maxCoordY) { bordersRange = {maxCoordY, minCoordY}; }

private:
    void OnCreate() override { instance = this; }
    void OnPhysicsStep() override;
};

} // namespace quarn
