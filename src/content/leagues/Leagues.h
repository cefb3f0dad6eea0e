#pragma once

#include "content/style/Node.h"

namespace quarn {

class LeagueRewardPanel;
class LeaguesManager;
struct LeagueData;
struct Stage;

/// The tab lies under the navigation bar, and a promotion over it.
inline constexpr int kLeagueTabOrder = 82, kPromotionOrder = 112;

void AddLeagues(const Stage& stage);
std::vector<LeagueData> ReadLeagues();

void LeagueTabScreen(Node root, LeaguesManager& leagues);
/// These two start inactive.
LeagueRewardPanel& LeagueRewardRoom(Node root);
Node RankUpScreen(Node root);

} // namespace quarn
