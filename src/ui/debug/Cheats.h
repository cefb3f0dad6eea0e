#pragma once

#include "framework/Prelude.h"

// The rows of the debugger panel. Each is a template of its own, and forwards its buttons here.
namespace quarn {

class AutoPlayCheat final : public Component {
public:
    void AutoPlay();
};

class EndLevelCheat final : public Component {
public:
    void EndLevel();
};

class ReloadCheat final : public Component {
public:
    void Reload();
};

/// Adds or takes away a heap of coins at a time.
class CoinsCheatHandler final : public Component {
public:
    static constexpr int kStep = 10000;

    Ref<Text> CoinText;

    void OnPlusClicked();
    void OnLessClicked();

private:
    void OnEnable() override { Refresh(); }
    void Refresh();
};

/// Moves the stored level, and with it the highest level, one at a time. The next attempt plays it.
class LevelCheatHandler final : public Component {
public:
    Ref<Text> LevelText;

    void OnNextClicked();
    void OnPreviousClicked();

private:
    void OnEnable() override { Refresh(); }
    void Refresh();
};

/// Shows and hides the frame-rate counter, which it makes the first time and then keeps.
class FPSButton final : public Component {
public:
    /// Stays across scene loads once made.
    Template FPSTemplate;
    Ref<Object> OnIcon, OffIcon;

    void ToggleValueChanged();
    bool IsOn() const { return _isAvailable; }
    Ref<Object> Counter() const { return _instanciatedTemplate; }

private:
    void OnCreate() override { ShowIcons(); }
    void ShowIcons();

    Ref<Object> _instanciatedTemplate;
    bool _isAvailable = false;
};

class CohortDebugLaunch final : public Component {
public:
    void LaunchDebugMenu();
};

/// Starts the game over from its bootstrap scene, as a fresh launch would, without quitting.
class RelaunchSceneButton final : public Component {
public:
    void RelaunchScene();
};

} // namespace quarn
