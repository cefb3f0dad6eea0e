/*
 * Leads from startup to the first playable scene. `Preload` polls the configuration each frame and
 * then loads the level map, or on request loads a cohort's scene after that scene's own delay.
 * `LoadingView` switches its trail objects together with the view, and `CheckAndStartCorrectScene`
 * loads the preload scene when it finds no `TarnmossBehaviour`.
 */
#include "framework/startup/Preload.h"

#include "framework/config/RemoteConfigsLoader.h"
#include "framework/startup/SceneNames.h"

namespace quarn {

void LoadingView::Show() {
    View::Show();
    for (const Ref<Object> trail : m_TrailParticles) trail->SetActive(true);
}

void LoadingView::Hide() {
    View::Hide();
    for (const Ref<Object> trail : m_TrailParticles) trail->SetActive(false);
}

bool Preload::LaunchSceneByID(std::string_view cohortId) {
    const auto cohort = std::ranges::find(m_LoadingScenes, cohortId, &LoadingData::m_CohortID);
    if (cohort == m_LoadingScenes.end()) return false;
    // A copy, so the delayed callback doesn't depend on `m_LoadingScenes` staying unchanged.
    const LoadingSceneData scene = cohort->m_LoadingScene;
    m_LoadingTween =
        tween::DelayedCall(this, scene.m_LoadingTime, [scene] { scenes::Load(scene.m_SceneName); });
    return true;
}

Routine Preload::OpenMapWhenReady() {
    while (!RemoteConfigsLoader::Instance()->IsInitialized()) co_await wait::NextFrame();
    m_MainCanvasWindow->Hide();
    m_BaseLoadingData = m_SagaMapLoadingData;
    scenes::Load(m_BaseLoadingData.m_SceneName);
}

void CheckAndStartCorrectScene::OnFirstFrame() {
    if (!scenes::Find<sdk::TarnmossBehaviour>()) scenes::Load(kPreloadScene);
}

} // namespace quarn
