#pragma once

#include "rewards/leaderboard/DynamicLeaderboardSettingsModel.h"
#include "rewards/skins/SkinData.h"
#include "ui/kit/parallax/ParallaxUI.h"

namespace quarn {

/// The chest for leaving a league, and the room that it is opened in.
struct ChestRewardData {
    Sprite chest2dClosed, chest2dOpen;
    /// Its root wobbles, and holds the opening, disabled.
    Template chest3d;
    int rewardAmount = 0;
    ESkinType rewardSkinType = ESkinType::RV;
    Color bgColor, fxTrailsColor, fxTrailsOverColor;
    MaterialPtr pillarMaterial;
};

struct LeagueData {
    int id = 0;
    /// As it is reported.
    std::string leagueName;
    /// The share of players in this league or above.
    int usersPercentage = 0;
    Color primaryColor, secondaryColor, pictureFrameColor, slotLightColor, slotDarkColor;
    Sprite gems, trophy, headerBg, leaf;
    ChestRewardData chestRewardData;
    DynamicLeaderboardSettingsModel leaderboardSettings;
    ParallaxUIData parallaxData;

    /// In the player's language.
    std::string ShownName() const;
};

} // namespace quarn
