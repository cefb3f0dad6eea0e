#include "ui/debug/AutoPlayer.h"

#include "gameplay/ball/mc.h"
#include "gameplay/tower/Base.h"
#include "ui/screens/navbar/NavBarManager.h"

namespace quarn {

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

bool AutoPlayer::IsOverSolid() const {
    const Object& ball = character->object;
    const Vec3 down = -ball.Up();
    for (const float side : {-xSize, xSize})
        if (physics::Raycast({ball.Position() + kRight * side, down}, raycastDistance)) return true;
    return false;
}

void AutoPlayer::Step() {
    levelBase->currentAngleSpeed = IsOverSolid() ? autoRotSpeed : 0;
}

} // namespace quarn
