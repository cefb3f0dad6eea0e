#include "framework/flow/FSMManager.h"

#include "gameplay/ball/mc.h"

namespace quarn {

std::string ToString(GamePhase phase) {
    return std::array{"MAIN_MENU", "GAME", "SUCCESS", "FAILURE", "END", "BONUSEND"}.at(int(phase));
}

void FSMManager::ChangePhase(GamePhase phase, bool isBonus) {
    const GamePhase old = phase_;
    Enter(phase, isBonus);
    onGamePhaseChanged.Raise(old, phase);
    phase_ = phase;
}

void FSMManager::Enter(GamePhase phase, bool) {
    switch (phase) {
    case GamePhase::MAIN_MENU: break;
    case GamePhase::GAME: break;
    case GamePhase::SUCCESS:
        SetLife(false);
        mc::Instance()->LevelFinishTracking(true);
        break;
    case GamePhase::FAILURE: UseLife(); break;
    case GamePhase::END: SetLife(false); break;
    case GamePhase::BONUSEND: SetLife(false); break;
    }
}

void FSMManager::SetLife(bool value) {
    if (std::exchange(_hasLife, value) != value) (value ? LifeGain : LifeRemoved).Raise();
}

void FSMManager::UseLife() {
    if (std::exchange(_hasLife, false)) LifeUsed.Raise();
}

} // namespace quarn
