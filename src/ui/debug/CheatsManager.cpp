/*
 * Fills the debugger panel with the cheat rows and carries out what they ask. One manager claims
 * the static instance, listens for the panel's first change, adds the rows and stops listening.
 * The attempt cheats go through GameManager and close the panel when done, while the level cheats
 * just write stored values.
 */
#include "ui/debug/CheatsManager.h"

#include "framework/flow/SceneLoader.h"
#include "framework/prefs/Progress.h"
#include "gameplay/ball/mc.h"
#include "gameplay/flow/GameManager.h"
#include "ui/debug/AutoPlayer.h"
#include "ui/screens/navbar/NavBarManager.h"

namespace quarn {

Ref<CheatsManager> CheatsManager::Instance() {
    // Searches the scene while nothing is claimed, and keeps what it finds for the next call.
    return _instance ? _instance : _instance = scenes::Find<CheatsManager>();
}

void CheatsManager::OnCreate() {
    // The bootstrap scene makes another at a relaunch, which gives way to this one.
    if (!ClaimAcrossScenes(_instance, *this)) return;
    // A duplicate has returned by now, so the rows are not added twice.
    Tarnmoss().debuggerHiddenChanged.Add(this, &CheatsManager::OnDebuggerHiddenChanged);
}

void CheatsManager::OnDebuggerHiddenChanged(bool) {
    if (_initialized) return;
    _initialized = true;
    Tarnmoss().debuggerHiddenChanged.Remove(this);
    Object& rows = Tarnmoss().DebuggerRows();
    for (const Template& cheat : CheatsTemplates) Instantiate(cheat, rows);
}

void CheatsManager::AutoPlay() {
    const Ref<GameManager> game = GameManager::Instance();
    if (!game) return;
    game->OnPlayClicked();
    // This is a toggle: asked for again while the bot plays, it switches the bot off.
    if (const Ref<AutoPlayer> bot = AutoPlayer::Instance()) bot->ToggleAutoPlay();
    CloseDebugger();
}

void CheatsManager::EndLevel() {
    const Ref<GameManager> game = GameManager::Instance();
    if (!game) return;
    game->OnPlayClicked();
    mc::Instance()->Win(false, false);
    CloseDebugger();
    if (const Ref<NavBarManager> bar = NavBarManager::Instance()) bar->CheatHideNavBar();
}

void CheatsManager::Reload() {
    Keys::QUARN_ALREADY_PLAYED_LEVEL.Set(0);
    if (const Ref<GameManager> game = GameManager::Instance())
        game->ReloadScene();
    else if (const Ref<SceneLoader> router = SceneLoader::Instance())
        router->ReloadSagaMap(true);
    CloseDebugger();
}

void CheatsManager::CloseDebugger() {
    if (const Ref<Object> options = scenes::FindByName("OptionsScreen")) options->SetActive(false);
    Tarnmoss().CloseDebugger();
}

int CheatsManager::GetCurrentLevel() {
    return progress::CurrentLevel();
}

void CheatsManager::SetLevel(int level) {
    Keys::QUARN_CURRENT_LEVEL.Set(level);
    // The highest level goes down as well: from 12 to 5, both become 5.
    Keys::QUARN_CURRENT_MAX_LEVEL.Set(level);
}

void CheatsManager::AddLevel(int amount) {
    // The sum saturates before the clamp, so a large amount cannot wrap round to the other end.
    // One down from level 0 stays at 0.
    SetLevel(std::clamp(SaturatingAdd(GetCurrentLevel(), amount), 0, progress::kLastLevel));
}

} // namespace quarn
