#pragma once

#include "framework/base/Singleton.h"

namespace quarn {

enum class GamePhase;

/// Drives an attempt from the outside: starts play, books the result, and hands the scene back to the router.
class GameManager final : public SingletonMB<GameManager> {
public:
    /// Play has started in this scene.
    bool playClicked = false;
    bool currentLevelWon = false;
    /// A lost attempt is reloading the scene, so the map must stay hidden.
    bool mainSceneReloadInProgress = false;
    /// The scene was opened only to show a chest, so no interstitial follows.
    bool isStarLevelChest = false;
    bool isFromWorldLeaderboard = false;
    /// The attempt has ended, one way or the other.
    bool finished = false;
    GamePhase currentPhase{};

    /// Raised before the reload.
    Event<> OnRestart;
    Event<> onLevelStart, onLevelWon, onLevelFail, onGamePhaseChangedRelay;

    /// Starts play, once a scene.
    void OnPlayClicked();
    /// Ends the attempt after its result screens. However many ask, the scene ends once.
    void RestartGame();
    /// The same without a visit to the chest room.
    void ManualRestartGame();
    /// Hands over to the router: to the map after a win, and otherwise into the level again.
    void ReloadScene();

    void LevelWon();
    void LevelFailed();

private:
    enum class Exit { None, Restarting, HandedOver };

    void OnFirstFrame() override;
    void OnDestroySpecific() override;
    void OnGamePhaseChanged(GamePhase oldPhase, GamePhase newPhase);
    void StartPlay();

    Exit exit_ = Exit::None;
};

} // namespace quarn
