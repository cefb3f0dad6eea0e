#pragma once

#include "meta/missions/MissionsDatas.h"

namespace quarn {

/// How one kind of reward looks on a screen or a button.
struct RewardVisualDatas {
    MissionRewardType rewardType = MissionRewardType::Shield;
    Ref<Object> correspondingObject;
    Color ColorGradient1, ColorGradient2, ColorShadow;
};

/// One kind of reward on the HUD.
struct UIBoosterObject {
    MissionRewardType missionRewardType = MissionRewardType::Shield;
    Ref<Object> boosterObject;
    Ref<Text> quantityText;
};

/// Shows the entries of this reward alone, and returns the first of them; null when there is none.
inline const RewardVisualDatas* ShowOnly(const std::vector<RewardVisualDatas>& visuals,
                                         std::optional<MissionRewardType> reward) {
    for (const RewardVisualDatas& visual : visuals)
        visual.correspondingObject->SetActive(visual.rewardType == reward);
    const auto first = std::ranges::find(visuals, reward, &RewardVisualDatas::rewardType);
    return first == visuals.end() ? nullptr : &*first;
}

} // namespace quarn
