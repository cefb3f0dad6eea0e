#include "content/map/MapScene.h"

#include "content/map/MapContent.h"
#include "content/props/Props.h"
#include "content/race/Races.h"
#include "framework/flow/SceneLoader.h"
#include "framework/performance/AutoQualitySettings.h"
#include "framework/performance/Batching.h"
#include "framework/startup/Preload.h"
#include "meta/map/SagaMapCameraController.h"
#include "meta/map/SagaMapMotion.h"
#include "meta/map/SagaMapSoundManager.h"
#include "meta/map/SagaMapTouchManager.h"
#include "meta/map/SagaMapView.h"
#include "meta/map/SagaMapZoningManager.h"

namespace quarn {
namespace {

/// Over the map, and under the navigation bar.
constexpr int kFadeOrder = 90;

/// Its sky is the sea. It stands far enough back for the number of the level just won to clear Play.
Node MapCamera(Node rig) {
    const Node eye =
        rig.Child("Camera").Tagged("MainCamera").At(0, 7.1f, -5.95f).Turned({chart::kPitch, 0, 0});
    auto& camera = eye.Add<Camera>();
    camera.fieldOfView = 45;
    camera.nearPlane = 2;
    camera.skyTop = Color::Hex(0x2A6BD8);
    camera.skyBottom = Color::Hex(0x49C4EA);
    camera.fogStart = 10.4f;
    camera.fogEnd = 21.9f;
    eye.Add<FitsTallScreens>();
    eye.Add<CustomSky>(Material::Create("map/Water")).material->SetFloat("_SeaLevel", chart::kSeaLevel);
    return eye;
}

void Glints(Node rig) {
    Particles(rig, "Glints",
              {.sprite = Sprite::Named("shapes/sparkle"),
               .rate = 9,
               .loops = true,
               .playsOnEnable = true,
               .shape = Emitter::Shape::Box,
               .box = {6, 0, 12},
               .lifetime = {0.9f, 1.5f},
               .speed = {0},
               .size = {0.1f, 0.2f},
               .sizeOverLife = {{0, 0}, {0.5f, 1}, {1, 0}}})
        .At(0, chart::kSeaLevel, 5);
}

/// Outside the part that is hidden, so that Play is heard to its end.
void Sounds(Node parent) {
    using enum SagaMapSoundEffectType;
    const Node sounds = parent.Child("Sounds");
    sounds.Add<SagaMapSoundManager>().allEffects = {{Select, Sound(sounds, "map_select")},
                                                    {Bounce, Sound(sounds, "map_bounce")},
                                                    {Play, Sound(sounds, "map_play")},
                                                    {SmallStar, Sound(sounds, "chime")},
                                                    {ChestOpenning, Sound(sounds, "chest_open")},
                                                    {BigStar, Sound(sounds, "bell")}};
}

void Path(Node path, SagaMapView& view) {
    view.zLevelObjectSpacing = chart::kSpacing;
    for (int i = 0; i < chart::kPoolSize; ++i)
        view.allLevelObject.push_back(
            LevelPlatform(path, {i % 2 ? -chart::kSway : chart::kSway, 0,
                                 chart::kFirstPlatformZ + chart::kSpacing * float(i)}));
}

} // namespace

void BuildMapScene(Node scene) {
    // The scenery's controllers register as they wake, and are combined at once. It outlives the map.
    scene.Child("StaticBatching").Add<RuntimeStaticBatchingManager>().executeOnStart = true;
    const Node race = scene.Child("Race");
    const Node top = scene.Child("SceneLoader");
    top.Add<CheckAndStartCorrectScene>();
    // The first scene after the remote records have been fetched.
    top.Add<AutoQualitySettingsManager>();
    auto& router = top.Add<SceneLoader>();
    const Node map = top.Child("SagaMap");
    router.sagaMapParent = map;
    Sounds(top);

    // Each frame runs in this order: the finger, the camera that follows it, and the path that follows that.
    map.Child("Touch").Add<SagaMapTouchManager>();
    const Node rig = map.Child("CameraRig"), path = map.Child("Path");
    auto& controller = rig.Add<SagaMapCameraController>();
    auto& view = path.Add<SagaMapView>();
    auto& zoning = map.Child("Zoning").Add<SagaMapZoningManager>();
    router.sagaMapView = controller.sagaMapView = view;
    controller.bounceShake = {0, -0.008f, 0};

    zoning.waterGround = MapCamera(rig);
    Glints(rig);
    view.waterMat = zoning.waterGround->material;
    Path(path, view);
    view.sagaMapPlayerAvatar = MapAvatar(map);
    Seascape(map);
    Zones(map, zoning);
    AddRaceToMap(race, MapInterface(map, router, view, zoning));

    router.fadeOut = Picture(CanvasLayer(map, "Fade", kFadeOrder)).Fill().Tint(palette::kNight);
    router.fadeOut->material = Material::Create("ScreenFade");
}

} // namespace quarn
