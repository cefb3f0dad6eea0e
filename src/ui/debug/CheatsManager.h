#pragma once

#include "framework/Prelude.h"

namespace quarn {

/// Puts the developers' cheats into the publisher's debugger panel, the first time that the panel opens or
/// closes, and does the work of those cheats that reach into an attempt. It outlives scene loads.
class CheatsManager final : public Component {
public:
    /// One row of the panel each, in this order.
    std::vector<Template> CheatsTemplates;

    /// The one that was made first, else the first one found.
    static Ref<CheatsManager> Instance();

    /// These three need an attempt: outside one they do nothing, but for `Reload`, which reloads the map.
    void AutoPlay();
    void EndLevel();
    void Reload();
    void CloseDebugger();

    /// The stored 0-based level index.
    static int GetCurrentLevel();
    /// Moves both the level and the highest level there, for the next attempt.
    static void SetLevel(int level);
    static void AddLevel(int amount);

private:
    void OnCreate() override;
    void OnDebuggerHiddenChanged(bool hidden);

    static inline Ref<CheatsManager> _instance;
    bool _initialized = false;
};

} // namespace quarn
