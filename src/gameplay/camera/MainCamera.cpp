/*
 * Moves the rig after the ball in late update, while the setters and HighAngleCameraManager pose
 * the camera inside that rig. Shake writes only offsetVector, which OnLateUpdate adds in, so it
 * shows only while following is on. CMapCameraController moves its own object in physics steps.
 */
#include "gameplay/camera/MainCamera.h"

#include "framework/config/RemoteConfigsLoader.h"
#include "gameplay/ball/mc.h"
#include "ui/screens/ReviveView.h"

namespace quarn {
namespace {

constexpr float kDistance = 50;
constexpr float kRise = 15;

} // namespace

void MainCamera::OnCreate() {
    s_instance = this;
    mainCameraTransform = object.GetInChildren<Camera>()->object;
}

void MainCamera::OnFirstFrame() {
    object.SetEulerAngles(baseEulers);
    ReviveView::Instance()->OnRevive.Add(this, &MainCamera::OnReviveCallback);
}

void MainCamera::OnLateUpdate() {
    if (!isFolloving) return;
    const float ball = mcGO->Position().y;
    // Read back from the rig itself, so a shift by OnReviveCallback carries over. With Yoffset 21
    // and the rig at 71 this is 50: a ball at 48 takes the rig to 69, and one bouncing at 53
    // leaves it.
    const float followed = object.Position().y - Yoffset;
    const bool isSoaring = mcGO->Get<RigidBody>()->velocity.y > mc::kBounceSpeed;
    const float height = isSoaring ? std::max(ball, followed) : std::min(ball, followed);
    object.SetPosition(offsetVector + Vec3{0, Yoffset + height, -kDistance});
}

void MainCamera::SetOffset(int axis, float value) {
    Vec3 position = mainCameraTransform->LocalPosition();
    position[axis] = value;
    mainCameraTransform->SetLocalPosition(position);
}

void MainCamera::SetEulers(int axis, float value) {
    Vec3 angles = mainCameraTransform->LocalEuler();
    angles[axis] = value;
    mainCameraTransform->SetLocalEuler(angles);
}

void MainCamera::GoUp() {
    // Following must stop first, or OnLateUpdate would overwrite the rise.
    isFolloving = false;
    tween::MoveY(this, kRise, 1).Relative().Eased(Ease::Linear);
}

void MainCamera::Shake(float seconds, float frequency, float amplitudeFactor) {
    log::Info(" --- Camera Shake");
    const auto shake = [=, this, seed = random::Range(1.f, 500.f)](float t) {
        const auto noise = [&](float lane) { return PerlinNoise(t * frequency + lane, seed) - 0.5f; };
        // The factor 1 - t brings the offset to zero at the end, so no shift is left behind.
        offsetVector = Vec3{3 * noise(100), noise(200), 0} * (amplitudeFactor * amplitudeFactor * (1 - t));
    };
    tween::Value(this, 0.f, 1, seconds, shake).Eased(Ease::Linear);
}

void HighAngleCameraManager::OnFirstFrame() {
    const WyxHighAngleCameraConfig& config = Remote::WyxHighAngleCameraConfig;
    if (!config.HighAngleCamera) return;
    mainCameraObject->SetLocalEuler({config.Angle, 0, 0});
    mainCameraObject->SetLocalPosition({0, config.VerticalOffset, 0});
}

void CMapCameraController::OnPhysicsStep() {
    const float ball = ballTransform->Position().y;
    if (ball >= object.Position().y) return;
    // With borders of -40 and 0, a ball at -50 gives a goal of -40.
    const Vec3 goal{0, std::min(std::max(ball, bordersRange.y), bordersRange.x), -10};
    object.SetPosition(Lerp(object.Position(), goal, 0.2f));
}

} // namespace quarn
