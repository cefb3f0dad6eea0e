#include "content/gameplay/GameplayScene.h"

#include "content/boosters/Boosters.h"
#include "content/chestroom/ChestRoom.h"
#include "content/debug/CaptureTools.h"
#include "content/debug/Cheats.h"
#include "content/gameplay/Ball.h"
#include "content/gameplay/BonusColumn.h"
#include "content/gameplay/ExoticLevels.h"
#include "content/gameplay/Hearts.h"
#include "content/gameplay/Hud.h"
#include "content/gameplay/Levels.h"
#include "content/gameplay/Paints.h"
#include "content/gameplay/Rings.h"
#include "content/gameplay/Schemes.h"
#include "content/leaderboard/Leaderboard.h"
#include "content/leagues/Leagues.h"
#include "content/letters/Letters.h"
#include "content/missions/Missions.h"
#include "content/race/Races.h"
#include "content/screens/Screens.h"
#include "content/skins/Skins.h"
#include "content/style/Style.h"
#include "framework/config/RemoteConfigsLoader.h"
#include "framework/flow/Arrival.h"
#include "framework/flow/FSMManager.h"
#include "framework/startup/Preload.h"
#include "gameplay/ball/mc.h"
#include "gameplay/camera/MainCamera.h"
#include "gameplay/flow/GameManager.h"
#include "gameplay/tower/Base.h"

namespace quarn {
namespace {

constexpr float kGravity = -150;
constexpr float kStartHeight = 15;

/// One unit wide and two high about its origin, as the level builders scale it, and going on far below that
/// so that it also runs through the bonus column.
Mesh Pole() {
    return shapes::Cylinder(0.5f, 8, 0, 48).Moved({0, -3, 0});
}

Base& AddTower(Node scene) {
    const Node root = scene.Child("Tower");
    auto& tower = root.Add<Base>();
    tower.mainBranch = Solid(root, "Pole", SharedMesh("Pole", Pole), Paints::Get().pole)
                           .At(0, -510)
                           .Scaled({9.9f, 600, 9.9f});
    tower.platforms = {tower.Place(rings::Start(), kStartHeight, 0)};
    tower.reviveBlock = rings::ReviveBlock();
    tower.finish = rings::Finish();
    tower.BonusEnd30Platforms = BonusColumn();
    StockProceduralBuilder(tower);
    return tower;
}

Camera& AddCamera(Node scene, mc& ball) {
    const Node root = scene.Child("CameraRig");
    auto& rig = root.Add<MainCamera>();
    rig.mcGO = ball.object;
    // Up with the revived ball, as far as the block that it will bounce on.
    rig.m_ReviveOffset = kUp * Base::kRingSpacing;
    root.At(0, ball.object.Position().y + rig.Yoffset, -50);

    auto& camera = root.Child("Camera").Tagged("MainCamera").Add<Camera>();
    camera.fieldOfView = 55;
    camera.narrowestAspect = 9.f / 17;
    camera.nearPlane = 5;
    camera.fogStart = 72;
    camera.farPlane = camera.fogEnd = 135;
    root.Add<HighAngleCameraManager>().mainCameraObject = camera.object;
    return camera;
}

/// Last, so that everything else has had its first frame when the first phase is announced.
void AddFlow(Node scene) {
    const Node flow = scene.Child("Flow");
    flow.Add<CheckAndStartCorrectScene>();
    flow.Add<FSMManager>();
    flow.Add<GameManager>();
    flow.Add<LegacyUIModifier>();
    flow.Add<LegacyUIOpener>();
}

} // namespace

void BuildGameplayScene(Node scene) {
    physics::SetGravity(kUp * kGravity);
    AddLevelBuilders(scene);
    Base& tower = AddTower(scene);
    mc& ball = AddBall(scene, kStartHeight + rings::kThickness / 2);
    Camera& camera = AddCamera(scene, ball);
    const Node hud = SafeArea(CanvasLayer(scene, "Hud"));
    const Stage stage{scene, tower, ball, camera, hud, LevelBar(hud, ball), ScoreDisplay(hud, ball)};

    AddSchemes(stage);
    AddScreens(stage);
    AddHearts(stage);
    AddRaces(stage); // before the offers, which put its invitation aside
    AddExoticLevels(stage);
    AddSkins(stage);
    AddTrophyRoad(stage);
    AddLetters(stage);
    AddChestRoom(stage);
    AddSingularMissions(stage);
    AddLeagues(stage);
    AddLeaderboard(stage);
    AddAutoPlayer(stage);
    AddCaptureTools(stage);
    AddFlow(scene);

    // After the flow, whose first phase shows the bar that the onboarding hides.
    if (!Remote::WyxMissionConfig->Mission) return;
    AddBoosters(stage);
    AddMissions(stage);
}

} // namespace quarn
