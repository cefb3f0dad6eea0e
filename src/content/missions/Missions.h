#pragma once

#include "content/gameplay/GameplayScene.h"
#include "meta/missions/RewardVisuals.h"

namespace quarn {

class MissionLevelScreenManager;
class MissionsManager;
struct BoosterLook;

/// The challenge missions of "missions.json", with their tab, HUD and screens.
void AddMissions(const Stage& stage);
/// The card of the singular missions of "singular_missions.json".
void AddSingularMissions(const Stage& stage);

/// What missions are played for.
Template MissionGem();

// The parts of the first.

inline constexpr int kMissionHudOrder = 15, kMissionTabOrder = 80, kMissionScreensOrder = 90;

MissionsDatas ReadMissions();
void MissionsTabScreen(Node root, MissionsManager& missions);
void MissionOnboarding(Node root, MissionsManager& missions);
void MissionHud(Node root, MissionsManager& missions, MissionLevelScreenManager& level);
void MissionEndScreens(Node canvas, MissionLevelScreenManager& level);
void MissionReviveOffer(Node canvas, MissionLevelScreenManager& level);

/// One inactive visual for each booster, of which a screen shows the one that its mission pays.
std::vector<RewardVisualDatas> EachReward(const std::function<Node(const BoosterLook&)>& build);

} // namespace quarn
