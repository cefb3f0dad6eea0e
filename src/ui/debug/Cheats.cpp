/*
 * Passes the presses on the debugger's rows to the code that does the work. The coin and level
 * rows read their number back after a change, so the text shows what was really kept rather than
 * what was asked for. The frame-rate switch holds its own state and owns the counter that it
 * makes.
 */
#include "ui/debug/Cheats.h"

#include "framework/flow/SceneLoader.h"
#include "framework/services/CurrencyManager.h"
#include "framework/startup/SceneNames.h"
#include "ui/debug/CheatsManager.h"

namespace quarn {

void AutoPlayCheat::AutoPlay() {
    CheatsManager::Instance()->AutoPlay();
}

void EndLevelCheat::EndLevel() {
    CheatsManager::Instance()->EndLevel();
}

void ReloadCheat::Reload() {
    CheatsManager::Instance()->Reload();
}

void CoinsCheatHandler::OnPlusClicked() {
    CurrencyManager::AddCurrency(kStep);
    Refresh();
}

void CoinsCheatHandler::OnLessClicked() {
    CurrencyManager::AddCurrency(-kStep);
    Refresh();
}

void CoinsCheatHandler::Refresh() {
    CoinText->text = fmt::format("Coins {}", CurrencyManager::GetCurrency());
}

void LevelCheatHandler::OnNextClicked() {
    // AddLevel clamps, so at the last level a press leaves the number as it is.
    CheatsManager::AddLevel(1);
    Refresh();
}

void LevelCheatHandler::OnPreviousClicked() {
    CheatsManager::AddLevel(-1);
    Refresh();
}

void LevelCheatHandler::Refresh() {
    LevelText->text = fmt::format("Level {}", CheatsManager::GetCurrentLevel());
}

void FPSButton::ToggleValueChanged() {
    _isAvailable = !_isAvailable;
    // Switching on builds the counter if there is none; later presses just show or hide the same
    // one, and the two icons follow the flag.
    if (_isAvailable && !_instanciatedTemplate) {
        _instanciatedTemplate = Instantiate(FPSTemplate);
        _instanciatedTemplate->KeepAcrossScenes();
    }
    if (_instanciatedTemplate) _instanciatedTemplate->SetActive(_isAvailable);
    ShowIcons();
}

void FPSButton::ShowIcons() {
    OnIcon->SetActive(_isAvailable);
    OffIcon->SetActive(!_isAvailable);
}

void CohortDebugLaunch::LaunchDebugMenu() {
    Tarnmoss().ShowCohortDebugMenu();
}

void RelaunchSceneButton::RelaunchScene() {
    // The panel would otherwise stay over the loading screen, as if nothing had happened.
    Tarnmoss().CloseDebugger();
    // Without a loader to go through, the bootstrap scene is loaded directly.
    if (const Ref<SceneLoader> router = SceneLoader::Instance())
        router->ReloadGame("relaunched from the debugger");
    else
        scenes::Load(kPreloadScene);
}

} // namespace quarn
