#include "content/screens/Screens.h"

#include "content/gameplay/GameplayScene.h"
#include "content/style/Style.h"
#include "framework/flow/FSMManager.h"
#include "ui/screens/UI.h"
#include "ui/screens/navbar/MainMenuMode.h"

namespace quarn {
namespace {

constexpr int kScreensOrder = 10;

/// The logo and the result screens take the score's place.
void ShowOnlyInPlay(Node score) {
    const Ref<CanvasGroup> group = score->GetOrAdd<CanvasGroup>();
    group->alpha = 0;
    FSMManager::onGamePhaseChanged.Add(group, [group](GamePhase, GamePhase phase) {
        const bool inPlay = phase == GamePhase::GAME || phase == GamePhase::BONUSEND;
        tween::Kill(group);
        tween::Fade(group, inPlay ? 1 : 0, 0.2f).Delay(inPlay ? 0.15f : 0);
    });
}

} // namespace

void AddScreens(const Stage& stage) {
    const Node canvas = CanvasLayer(stage.scene, "Screens", kScreensOrder);
    const Node manager = stage.scene.Child("UI");
    UI& ui = manager.Add<UI>();
    ui.topBar = stage.topBar;
    ui.click = Sound(manager, "click");
    ShowOnlyInPlay(stage.score);

    MainMenuScreen(canvas, ui);
    ReviveScreen(canvas, stage.topBar, stage.ball);
    SuccessScreen(canvas);
    WinPanelScreen(canvas, stage.ball);
    WinCoinScreen(canvas, ui);
    SettingsScreen(canvas, ui);
    ui.blockingOverlay = Blocker(canvas);

    auto& mode = manager.Add<GameMainMenuManager>();
    mode.SettingsMenuSceneObject = canvas.Find("SettingsMenu");
    mode.CoinCounterObject = canvas.Find("CoinCounter");
}

} // namespace quarn
