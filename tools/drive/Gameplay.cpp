/*
 * Takes a snapshot of the attempt from the game's live objects, by which other commands judge
 * whether there is still a ball to play.
 */
#include "drive/Gameplay.h"

#include "framework/flow/FSMManager.h"
#include "gameplay/ball/mc.h"
#include "gameplay/levels/LevelManager.h"
#include "gameplay/tower/Base.h"

namespace quarn::drive {

std::optional<Attempt> CurrentAttempt() {
    const auto ball = mc::Instance();
    if (!ball) return std::nullopt;
    // A ball can exist without being in play: before the start, while inactive, or when the time
    // scale is zero.
    return Attempt{.phase = ToString(FSMManager::Instance()->CurrentPhase()),
                   .levelType = ToString(LevelManager::instance->levelType),
                   .score = mc::Score(),
                   .ring = ball->currentPlatformId,
                   .rings = Base::Instance()->RingCount(),
                   .ballY = ball->object.Position().y,
                   .isBallInPlay = ball->isActive && ball->isGameStarted && time::Scale() > 0};
}

} // namespace quarn::drive
