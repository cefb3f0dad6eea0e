/*
 * Moves the map's camera rig, or a custom target in the opposite direction, along z. Each update
 * either pans with the finger and the glide that follows it, or runs an automatic move that ends
 * at a target platform or at a lock. Both modes obey the same locks: SetCameraLock records an end
 * of the path, and WayBack tells whether it has been passed. The bounce shake moves the rig too,
 * so a touch or an automatic move completes it first.
 */
#include "meta/map/SagaMapCameraController.h"

#include "framework/helpers/SceneHelpers.h"
#include "meta/map/SagaMapLevelObject.h"
#include "meta/map/SagaMapTouchManager.h"
#include "meta/map/SagaMapView.h"

namespace quarn {

void SagaMapCameraController::OnCreate() {
    _moveTarget = useCustomTarget ? *customTarget : object;
    if (!CanExecute()) return;
    SagaMapTouchManager::Instance()->onTouchBegan.Add(this, [this] {
        shake_.Complete(); // a shake that is merely stopped would leave the rig off its line for good
        tween::Kill(object);
    });
}

bool SagaMapCameraController::CanExecute() const {
    return bool(SagaMapTouchManager::Instance());
}

bool SagaMapCameraController::IsThresholdPassed() const {
    return SagaMapTouchManager::Instance()->Travelled() > touchThreshold;
}

void SagaMapCameraController::Pan() {
    if (!CanExecute()) return;
    const SagaMapTouchManager& touch = *SagaMapTouchManager::Instance();
    if (touch.touchDown && IsThresholdPassed()) {
        _velocity = touch.touchDeltaPositionScreen.y * touchSensitivity * kDragGain;
        if (device->isEditor) _velocity *= mouseSensitivityFactor;
    }
    // During a drag the velocity is set anew each frame, so this is a constant factor: a delta of
    // 10 gives 10 * 0.3 * 0.1 * 0.8 = 0.24. After release it makes the glide fade, to 0.192 in the
    // next frame.
    _velocity *= touchDeceleration;
    if ((lockDown && _velocity > 0) || (lockUp && _velocity < 0)) _velocity *= kLockDamping;
    // Past a lock this returns before the flags are cleared, so the spring is renewed each frame
    // until the target is back inside. Otherwise a flag lasts until the next pan and has to be set
    // again.
    if (const int direction = WayBack()) return SpringBack(direction);
    lockDown = lockUp = false;

    _velocity = std::clamp(_velocity, moveVelocityClamp.x, moveVelocityClamp.y);
    _moveTarget->Translate(kForward * (useCustomTarget ? _velocity : -_velocity));
}

int SagaMapCameraController::WayBack() const {
    const float z = _moveTarget->Position().z;
    if (lockDown && z < _currentZLock) return 1;
    return lockUp && z > _currentZLock ? -1 : 0;
}

void SagaMapCameraController::SpringBack(int direction) {
    _velocity = 0;
    tween::Kill(_moveTarget);
    // Ends one unit inside the lock: a lock at -1 with direction 1 gives 0.
    currentLimitTween = tween::MoveZ(_moveTarget, _currentZLock + float(direction), kSpringSeconds);
}

void SagaMapCameraController::SetCameraLock(bool down) {
    const float z = _moveTarget->Position().z;
    // One z serves both ends, so it is measured when the end changes; 0 stands for no lock yet.
    if (down && !_lastLockType) _currentZLock = z - viewMargin;
    if (!down && (_lastLockType || _currentZLock == 0))
        _currentZLock = z + viewMargin * (sagaMapView->reverseLevelCount ? 5.f : 1.f);
    (down ? lockDown : lockUp) = true;
    _lastLockType = down;
}

void SagaMapCameraController::ForgetLocks() {
    lockDown = lockUp = _lastLockType = false;
    _currentZLock = 0;
}

void SagaMapCameraController::AutoMoveToLevel(int targetLevelID, Ref<SagaMapLevelObject> newTarget,
                                              bool manual) {
    const auto inView = sagaMapView->currentLevelObjectInSweetSpot;
    if (!inView) return;
    if (targetLevelID == inView->levelObjectNumber) return StopAutoMove();
    const bool isBehind = (targetLevelID < inView->levelObjectNumber) != sagaMapView->reverseLevelCount;
    ActivateAutoMove(newTarget, isBehind ? -1 : 1, manual);
}

void SagaMapCameraController::ActivateAutoMove(Ref<SagaMapLevelObject> newTarget, int direction,
                                               bool manual) {
    shake_.Complete();
    // The spring would pull against the automatic move if it ran on.
    currentLimitTween.Kill();
    if (newTarget) targetLevelObject = newTarget;
    autoMoveDirection = useCustomTarget ? -direction : direction;
    autoMoveIsManual = manual;
    autoMove = true;
}

void SagaMapCameraController::AutoMove() {
    _velocity = 0;
    if (WayBack()) {
        Transforms::SetZ(_moveTarget, _currentZLock);
        return StopAutoMove();
    }
    // Without a target the distance equals autoMoveSmooth, which gives full speed until a lock
    // ends the move. With one at distance 2, the step is 0.2 * 2 / 4 = 0.1.
    const float distance =
        targetLevelObject ? targetLevelObject->MeasureDistanceFromCamera() : autoMoveSmooth;
    if (targetLevelObject && distance >= sweetSpotRange.x && distance <= sweetSpotRange.y)
        return StopAutoMove();
    _moveTarget->Translate(kForward *
                           (float(autoMoveDirection) * autoMoveSpeed * Clamp01(distance / autoMoveSmooth)));
}

void SagaMapCameraController::StopAutoMove() {
    // The view is told while the target and the manual flag are still set.
    sagaMapView->OnAutoMoveOver();
    targetLevelObject = nullptr;
    lockDown = lockUp = autoMove = autoMoveIsManual = false;
    autoMoveDirection = 0;
}

void SagaMapCameraController::CustomMoveReverseStart() {
    tween::MoveZ(_moveTarget, -5, 0.5f).Relative().Eased(Ease::Linear).Delay(0.5f);
}

void SagaMapCameraController::DoBounceScreenShake() {
    const bool isMoving = autoMove || std::abs(_velocity) > kRestingSpeed || currentLimitTween.IsPlaying();
    if (isMoving || SagaMapTouchManager::Instance()->touchDown) return;
    _velocity = 0; // creeping on would add the shake to the place that the rig returns to
    shake_ = tween::PunchPosition(object, bounceShake, 0.2f, {.vibrato = 1});
}

} // namespace quarn
