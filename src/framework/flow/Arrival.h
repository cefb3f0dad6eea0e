#pragma once

#include "framework/flow/SceneLoader.h"

// The gameplay scene's side of the router.
namespace quarn {

/// Tells the router that the gameplay scene has arrived, and hides what the navigation bar replaces.
class LegacyUIModifier final : public Component {
public:
    /// Otherwise its own object is what gets hidden.
    bool deactivateEverythingInList = true;
    std::vector<Ref<Object>> deactivateList;
    SceneReference navBarScene = SceneReference::Named(kNavBarScene);

private:
    void OnFirstFrame() override;
    void MakeWayForNavBar();
    void HideLegacyMainMenu();
};

/// Opens whatever the map asked to have opened on arrival.
class LegacyUIOpener final : public Component {
    void OnFirstFrame() override;
    void ShowVideoOrLeave();
};

/// Leaves the level for the map.
class SagaMapButton final : public Component {
public:
    void GoToSagaMap();
};

} // namespace quarn
