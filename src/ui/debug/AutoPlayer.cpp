#include "ui/debug/AutoPlayer.h"

#include "gameplay/ball/mc.h"
#include "gameplay/tower/Base.h"
#include "ui/screens/navbar/NavBarManager.h"

namespace quarn {
namespace {

/// Narrower than any gap.
constexpr float kProbeDegrees = 2;

} // namespace

void AutoPlayer::OnCreate() {
    if (!levelBase) levelBase = Base::Instance();
    if (!character) character = mc::Instance();
}

void AutoPlayer::OnUpdate() {
    if (input::KeyPressed(Key{'P'})) ToggleAutoPlay();
    if (autoPlayActive) Step();
}

void AutoPlayer::ToggleAutoPlay() {
    if (const Ref<NavBarManager> bar = NavBarManager::Instance()) bar->HideNavBar();
    autoPlayActive = !autoPlayActive;
}

AutoPlayer::Sounding AutoPlayer::Probe(float turn) const {
    const Object& ball = character->object;
    const Vec3 axis = levelBase->object.Position(), down = -ball.Up();
    // Turning the tower on is turning the probes back.
    const Quat back = glm::inverse(Euler(0, turn, 0));
    Sounding sounding{.depth = raycastDistance};
    for (const float side : {-xSize, 0.f, xSize}) {
        const Vec3 from = axis + back * (ball.Position() + kRight * side - axis);
        const auto hit = physics::Raycast({from, down}, raycastDistance);
        if (!hit) continue;
        sounding.depth = std::min(sounding.depth, hit->distance);
        if (sounding.ground != Ground::Danger)
            sounding.ground = hit->collider->object.tag == "Fail" ? Ground::Danger : Ground::Safe;
    }
    return sounding;
}

// The whole of a frame's turn is probed, so that the tower stops over the same gap at any frame rate. A ring
// without a gap is landed on where it is safe until its parts break.
void AutoPlayer::Step() {
    Base& tower = *levelBase;
    const float reach = autoRotSpeed * time::SmoothDelta();
    const Sounding below = Probe(0);
    const bool landing = character->body->velocity.y < 0 && below.depth < landingHeight;
    float turn = 0;
    for (;; turn = std::min(turn + kProbeDegrees, reach)) {
        const Ground ground = turn == 0 ? below.ground : Probe(turn).ground;
        if (ground == Ground::Gap || (landing && ground == Ground::Safe) || turn >= reach) break;
    }
    tower.currentAngleSpeed = 0;
    tower.currentAngle = tower.ShownAngle() + turn;
}

} // namespace quarn
