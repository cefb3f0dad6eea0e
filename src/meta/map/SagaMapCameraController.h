#pragma once

#include "framework/base/Singleton.h"

namespace quarn {

class SagaMapLevelObject;
class SagaMapView;

/// Slides the map's camera rig along z: under the finger, back from the ends of the path, or by itself until
/// a platform is in the sweet spot. Its speeds are per frame.
class SagaMapCameraController final : public SingletonMB<SagaMapCameraController> {
public:
    Ref<SagaMapView> sagaMapView;

    float touchSensitivity = 0.3f;
    /// A further factor in the editor.
    float mouseSensitivityFactor = 0.5f;
    /// In pixels.
    float touchThreshold = 30;
    float touchDeceleration = 0.8f;
    Vec2 moveVelocityClamp{-1.5f, 1.5f};
    /// How far behind and ahead of the rig platforms stay.
    Vec2 viewRange{-1, 15};
    /// An automatic move stops when its target is this far from the rig.
    Vec2 sweetSpotRange{1.2f, 1.8f};
    /// Moves that object the other way instead of the rig.
    bool useCustomTarget = false;
    Ref<Object> customTarget;
    /// An automatic move slows down within this distance.
    float autoMoveSmooth = 4;
    float autoMoveSpeed = 0.2f;
    /// How far past an end of the path the camera may go.
    float viewMargin = 1;
    Vec3 bounceShake{0};

    bool lockDown = false, lockUp = false;
    bool autoMove = false;
    /// The move was started by a tap.
    bool autoMoveIsManual = false;
    int autoMoveDirection = 0;
    Ref<SagaMapLevelObject> targetLevelObject;

    void AutoMoveToLevel(int targetLevelID, Ref<SagaMapLevelObject> newTarget, bool manual);
    void ActivateAutoMove(Ref<SagaMapLevelObject> newTarget, int direction, bool manual);
    void StopAutoMove();
    /// Marks an end of the path. Meeting the same end again keeps its first position.
    void SetCameraLock(bool down);
    void ForgetLocks();
    void CustomMoveReverseStart();
    void DoBounceScreenShake();
    bool IsThresholdPassed() const;
    bool CanExecute() const;

private:
    static constexpr float kDragGain = 0.1f;
    static constexpr float kLockDamping = 0.7f;
    static constexpr float kSpringSeconds = 0.6f;
    static constexpr float kRestingSpeed = 0.01f;

    void OnCreate() override;
    void OnUpdate() override { autoMove ? AutoMove() : Pan(); }

    void Pan();
    void AutoMove();
    /// Which way is back inside the locks: 1, -1, or 0 when the camera is inside.
    int WayBack() const;
    void SpringBack(int direction);

    Ref<Object> _moveTarget;
    float _velocity = 0;
    float _currentZLock = 0;
    /// True after a down-lock.
    bool _lastLockType = false;
    Tween currentLimitTween, shake_;
};

} // namespace quarn
