#include "gameplay/tower/Base.h"

#include "gameplay/ball/mc.h"
#include "gameplay/flow/GameManager.h"
#include "gameplay/tower/TowerLock.h"

#include <numeric>

namespace quarn {
namespace {

/// The fraction of its speed that a fling loses in a second.
constexpr float kSpinDecay = 5;
/// From the summed yaw steps of a drag's last frames to degrees a second.
constexpr float kFlingFactor = 6;

} // namespace

void Base::OnUpdate() {
    ReadDebugKeys();
    const mc& ball = *mc::Instance();
    if (ball.isActive && ball.isGameStarted && !TowerLock::IsHeld())
        ReadDrag(ball.direction);
    else
        startPos = input::PointerPosition(); // a finger that was already down must not jerk the tower later
    if (!ball.isActive) return;

    const float dt = time::SmoothDelta();
    currentAngleSpeed = Lerp(currentAngleSpeed, 0.f, kSpinDecay * dt);
    currentAngle += currentAngleSpeed * dt;
    TurnTowardsCurrentAngle(ball);
    CheckForGameStartByMovement();
}

// However far a finger or a fling turns the tower in one frame, the ball meets what passes it on the way.
void Base::TurnTowardsCurrentAngle(const mc& ball) {
    const float turn = currentAngle - shownAngle_;
    shownAngle_ += ball.body ? ball.body->TurnUntilTouch(object, turn) : turn;
    object.SetLocalEuler({0, shownAngle_, 0});
}

void Base::ReadDebugKeys() {
    if (input::KeyPressed(Key{'D'})) {
        mc::Instance()->Win(true, false);
        Tarnmoss().HideCrossPromo();
    }
    if (input::KeyPressed(Key{'A'})) mc::Instance()->Fever();
    if (input::KeyPressed(Key{'H'})) mc::Instance()->Shield();
}

void Base::ReadDrag(int direction) {
    const float dx = input::PointerPosition().x - startPos.x;
    const float pixels = std::min(std::abs(dx), maxRotSpeed);

    if (input::PointerPressed()) {
        speedHistory = {};
        currentAngleSpeed = 0;
    } else if (input::PointerHeld()) {
        const float share = pixels / screen::Width();
        const float step = rotateSpeed * share * (dx < 0 ? 1 : -1);
        speedHistory[heldFrames_++ % speedHistory.size()] = share > minSwipeDistX ? step : 0;
        currentAngleSpeed = 0;
        currentAngle += step * direction;
    } else if (input::PointerReleased() && pixels > minSwipeDistX) {
        currentAngleSpeed = std::reduce(speedHistory.begin(), speedHistory.end()) * kFlingFactor * direction;
    } else {
        return;
    }
    startPos = input::PointerPosition();
}

void Base::CheckForGameStartByMovement() {
    if (startedByMovement || std::abs(DeltaAngle(0, object.LocalEuler().y)) <= gameStartOnMovementMargin)
        return;
    startedByMovement = true;
    GameManager::Instance()->OnPlayClicked();
}

} // namespace quarn
