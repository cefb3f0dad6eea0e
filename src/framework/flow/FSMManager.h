#pragma once

#include "framework/base/Singleton.h"

namespace quarn {

enum class GamePhase { MAIN_MENU, GAME, SUCCESS, FAILURE, END, BONUSEND };

std::string ToString(GamePhase phase);

/// The phase of an attempt. It does each phase's work and announces the change; others decide when.
class FSMManager final : public SingletonMB<FSMManager> {
public:
    /// Raised with the old and the new phase, while `CurrentPhase` is still the old one.
    static inline Event<GamePhase, GamePhase> onGamePhaseChanged;
    static inline Event<> LifeGain, LifeRemoved, LifeUsed;

    GamePhase CurrentPhase() const { return phase_; }
    /// Any phase may follow any other, or itself. `isBonus` matters only to `SUCCESS`.
    void ChangePhase(GamePhase phase, bool isBonus = false);

    /// A spare life takes the place of the revive screen, once.
    void SetLife(bool value);
    void UseLife();

private:
    void OnFirstFrame() override { ChangePhase(GamePhase::MAIN_MENU); }
    void Enter(GamePhase phase, bool isBonus);

    GamePhase phase_ = GamePhase::MAIN_MENU;
    bool _hasLife = false;
};

} // namespace quarn
