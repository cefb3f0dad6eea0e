/*
 * Assembles the screens around an attempt on one canvas and connects them to the UI manager, the
 * ball and the HUD. The screens are built first, because the lookups by name at the end need the
 * nodes that they create. Parts of the HUD fade with the game phase.
 */
#include "content/screens/Screens.h"

#include "content/gameplay/GameplayScene.h"
#include "content/style/Style.h"
#include "framework/flow/FSMManager.h"
#include "gameplay/ball/mc.h"
#include "ui/screens/UI.h"
#include "ui/screens/navbar/MainMenuMode.h"

namespace quarn {
namespace {

constexpr int kScreensOrder = 10;

/// Fades a part of the HUD in for these phases, and out for the others, whose screens take its place.
void ShowOnlyIn(std::vector<GamePhase> phases, Node part) {
    const Ref<CanvasGroup> group = part->GetOrAdd<CanvasGroup>();
    // The part stays unseen until a phase change brings one of its phases.
    group->alpha = 0;
    FSMManager::onGamePhaseChanged.Add(group, [=](GamePhase, GamePhase phase) {
        const bool shown = std::ranges::count(phases, phase) > 0;
        // A fade that still runs, or still waits, would fight the new one.
        tween::Kill(group);
        // Fading out starts at once, while fading in waits 0.15 s, which leaves the outgoing part
        // most of its 0.2 s.
        tween::Fade(group, shown ? 1 : 0, 0.2f).Delay(shown ? 0.15f : 0);
    });
}

} // namespace

void AddScreens(const Stage& stage) {
    const Node canvas = CanvasLayer(stage.scene, "Screens", kScreensOrder);
    const Node manager = stage.scene.Child("UI");
    UI& ui = manager.Add<UI>();
    ui.topBar = stage.topBar;
    ui.click = Sound(manager, "click");
    ShowOnlyIn({GamePhase::GAME}, stage.topBar);
    ShowOnlyIn({GamePhase::GAME, GamePhase::BONUSEND}, stage.score);

    MainMenuScreen(canvas, ui);
    ReviveScreen(canvas, stage.topBar, stage.ball);
    SuccessScreen(canvas);
    WinPanelScreen(canvas, stage.ball);
    WinCoinScreen(canvas, ui);
    SettingsScreen(canvas, ui);
    ui.blockingOverlay = Blocker(canvas);

    auto& mode = manager.Add<GameMainMenuManager>();
    // The lookups depend on the names given elsewhere: "SettingsMenu" comes from SettingsScreen
    // and "CoinCounter" from the counter that WinCoinScreen adds.
    stage.ball.bestUI = canvas.Find("MainMenu/Heading");
    mode.SettingsMenuSceneObject = canvas.Find("SettingsMenu");
    mode.CoinCounterObject = canvas.Find("CoinCounter");
}

} // namespace quarn
