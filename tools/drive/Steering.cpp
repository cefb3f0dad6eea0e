/*
 * Turns a planned route of degrees into the movement of one fed finger. `Step` first makes sure
 * the finger is down, then plans anew when the route is stale, then spends one entry of the route.
 * Lifting the finger also drops the route, so the next grip starts from a fresh plan.
 */
#include "drive/Steering.h"

#include "gameplay/ball/mc.h"
#include "gameplay/tower/Base.h"

namespace quarn::drive {
namespace {

constexpr int kFramesARoute = 8;
constexpr double kPatienceSeconds = 4;

Vec2 RestingPlace() {
    return screen::Size() * Vec2{0.5f, 0.42f};
}

} // namespace

void Steering::SetAim(std::optional<Aim> aim) {
    Lift();
    aim_ = aim;
}

void Steering::Lift() {
    if (finger_) input::feed::Release(*std::exchange(finger_, std::nullopt));
    route_.clear();
}

// True only if the finger was already down, so a new press gets a frame of its own before the
// first move.
bool Steering::Grip() {
    if (pointer::GraphicAt(RestingPlace()))
        Lift();
    else if (finger_)
        return true;
    else if (!input::PointerHeld())
        input::feed::Press(finger_.emplace(RestingPlace()));
    return false;
}

void Steering::Step() {
    if (!aim_) return;
    const auto ball = mc::Instance();
    if (!ball || !ball->isActive || !ball->isGameStarted || application::IsSuspended()) return Lift();

    const float speed = ball->body->velocity.y;
    // A falling ball's speed keeps dropping, so a rise means a bounce: -9 to 6 counts, -3 to -4
    // does not.
    const bool hasBounced = speed > std::exchange(lastSpeed_, speed);
    // Right after a bounce there is time to bring the finger back to the middle.
    if (hasBounced && finger_ && std::abs(finger_->x - RestingPlace().x) > screen::Width() / 8) return Lift();
    if (!Grip()) return;
    if (hasBounced || route_.empty() || ++framesOnRoute_ >= kFramesARoute) Replan(*ball);

    finger_->x += route_.front() / Base::Instance()->rotateSpeed * screen::Width() * float(ball->direction);
    route_.pop_front();
    input::feed::Move(*finger_);
}

void Steering::Replan(const mc& ball) {
    // A start time later than now means that the clock went back, so the wait starts again.
    if (std::exchange(ring_, ball.currentPlatformId) != ball.currentPlatformId || ringSince_ > time::Now())
        ringSince_ = time::Now();
    route_ = PlanRoute(ball, *aim_, aim_ == Aim::Win && time::Now() - ringSince_ < kPatienceSeconds);
    framesOnRoute_ = 0;
}

} // namespace quarn::drive
