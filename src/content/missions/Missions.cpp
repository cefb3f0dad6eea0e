/*
 * Adds the missions to a stage, and holds EachReward, with which their screens make a visual per
 * booster. AddMissions creates both managers first, because the builders after them write into
 * their fields.
 */
#include "content/missions/Missions.h"

#include "content/boosters/Boosters.h"
#include "content/gameplay/Themes.h"
#include "content/style/Style.h"
#include "meta/missions/MissionLevelScreenManager.h"
#include "meta/missions/MissionsManager.h"
#include "ui/screens/navbar/MainMenuMode.h"

namespace quarn {

// The reward type is the look's position in kBoosterLooks, counted from 0, so reordering the looks
// changes which reward each one stands for.
std::vector<RewardVisualDatas> EachReward(const std::function<Node(const BoosterLook&)>& build) {
    std::vector<RewardVisualDatas> visuals;
    for (const BoosterLook& look : kBoosterLooks)
        visuals.push_back({MissionRewardType(visuals.size()), build(look).Inactive(),
                           look.color.Lighter(0.2f), look.color, look.color.Darker(0.35f)});
    return visuals;
}

void AddMissions(const Stage& stage) {
    const Node root = stage.scene.Child("Missions");
    auto& level = root.Add<MissionLevelScreenManager>();
    auto& missions = root.Add<MissionsManager>();
    missions.missionsDatas =
        resources::Shared("Missions", [] { return std::make_shared<MissionsDatas>(ReadMissions()); });
    stage.scene.Find("ThemeManager").Get<ThemeManager>().missionThemes = Themes("mission");
    // The main menu manager must already exist here.
    level.navBarSettings = GameMainMenuManager::Instance()->SettingsMenuSceneObject;

    MissionsTabScreen(root, missions);
    MissionOnboarding(root, missions);
    MissionHud(root, missions, level);
    const Node screens = CanvasLayer(root, "Screens", kMissionScreensOrder);
    MissionEndScreens(screens, level);
    MissionReviveOffer(screens, level);
}

} // namespace quarn
