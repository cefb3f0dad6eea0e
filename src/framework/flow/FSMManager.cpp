/*
 * Carries out the work of each game phase and then tells listeners about the change. The spare
 * life lives here too, because it decides whether a failure shows the revive screen.
 */
#include "framework/flow/FSMManager.h"

#include "gameplay/ball/mc.h"
#include "gameplay/tower/Base.h"
#include "ui/screens/MainMenuView.h"
#include "ui/screens/ReviveView.h"
#include "ui/screens/SuccessView.h"

namespace quarn {

std::string ToString(GamePhase phase) {
    // The names must stay in the order of the enum; a value outside it makes at() throw.
    return std::array{"MAIN_MENU", "GAME", "SUCCESS", "FAILURE", "END", "BONUSEND"}.at(int(phase));
}

// The phase is stored last, so a listener that called ChangePhase itself would have its phase
// overwritten by this one.
void FSMManager::ChangePhase(GamePhase phase, bool isBonus) {
    const GamePhase old = phase_;
    Enter(phase, isBonus);
    onGamePhaseChanged.Raise(old, phase);
    phase_ = phase;
}

void FSMManager::Enter(GamePhase phase, bool isBonus) {
    switch (phase) {
    case GamePhase::MAIN_MENU: MainMenuView::Instance()->Show(Base::LevelNumber()); break;
    case GamePhase::GAME: MainMenuView::Instance()->Hide(); break;
    case GamePhase::SUCCESS:
        SetLife(false);
        mc::Instance()->LevelFinishTracking(true);
        SuccessView::Instance()->Show(isBonus);
        break;
    case GamePhase::FAILURE: _hasLife ? UseLife() : ReviveView::Instance()->Show(); break;
    case GamePhase::END:
        SetLife(false);
        ReviveView::Instance()->Hide();
        SuccessView::Instance()->Hide();
        break;
    case GamePhase::BONUSEND: SetLife(false); break;
    }
}

void FSMManager::SetLife(bool value) {
    // Raises only on a real change: clearing a life that is not there stays silent.
    if (std::exchange(_hasLife, value) != value) (value ? LifeGain : LifeRemoved).Raise();
}

void FSMManager::UseLife() {
    if (std::exchange(_hasLife, false)) LifeUsed.Raise();
}

} // namespace quarn
