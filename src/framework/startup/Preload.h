#pragma once

#include "framework/base/View.h"

namespace quarn {

/// A scene to load, and how long to show the loading screen before it.
struct LoadingSceneData {
    float m_LoadingTime = 0;
    std::string m_SceneName;
};

struct LoadingScenes {
    LoadingSceneData m_NewSceneData, m_LastSceneData;
};

/// The scene that one cohort of players starts in.
struct LoadingData {
    LoadingSceneData m_LoadingScene;
    std::string m_CohortID;
};

/// The loading screen.
class LoadingView final : public View<LoadingView> {
public:
    std::vector<Ref<Object>> m_TrailParticles;

    void Show() override;
    void Hide() override;
};

/// Waits for the remote configuration, however long that takes, and then opens the level map.
class Preload final : public Component {
public:
    Ref<LoadingView> m_MainCanvasWindow;
    LoadingSceneData m_SagaMapLoadingData, m_BaseLoadingData, m_NavBarSceneLoadingData;
    std::vector<LoadingData> m_LoadingScenes;

    /// Schedules the cohort's own scene; false when it has none.
    bool LaunchSceneByID(std::string_view cohortId);

private:
    void OnFirstFrame() override { StartRoutine(OpenMapWhenReady()); }
    Routine OpenMapWhenReady();

    Tween m_LoadingTween;
};

/// Sends a scene that was opened without the publisher's services back to the start.
class CheckAndStartCorrectScene final : public Component {
    void OnFirstFrame() override;
};

/// The host of routines that must outlive scene loads.
class AppManager final : public BaseSceneManager<AppManager> {
    void OnCreate() override { ClaimAcrossScenes(s_instance, *this); }
    void OnFirstFrame() override { log::Info("AppManager started"); }
};

} // namespace quarn
