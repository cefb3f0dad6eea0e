#pragma once

#include "framework/base/Singleton.h"
#include "rewards/chestroom/Chest.h"

namespace quarn {
namespace Zorvik::Meta::RVModules {

/// The chest room: it deals the rewards, offers more keys for a video, and gives the flow back when it
/// closes.
class ChestRoomAdapter final : public BaseSceneManager<ChestRoomAdapter> {
public:
    Ref<CanvasGroup> canvasGroup;
    Ref<ChestRoomView> chestRoomView;
    Ref<Object> rvButton, noThanksButton;
    /// With the best one, as many as there are chests.
    std::vector<RewardInfo> defaultRewards;
    RewardInfo defaultBestReward;
    std::string bigGemSound;
    float lastCollectedReward = 0;
    Ref<AudioSource> audioSource;

    /// Whether the room and its keys apply to the level being played.
    static bool IsInAB();
    /// Hooks for a host that pays and vibrates by itself, as this game does not.
    static void AddCurrency(int) {}
    static int GetCurrentLevel() { return 0; }
    static void DoVibrateMedium() {}

    bool IsOpen() const { return object.IsActiveSelf(); }
    void Show(Action onClose);
    void Hide();
    void ShowButtons();
    void HideButtons();
    void OnRVClicked();
    void OnNoThanksClicked() { Hide(); }

    const RewardInfo& BestReward() const { return _bestReward; }
    /// The reward that is due after `skipped` others; nothing when they have run out.
    std::optional<RewardInfo> NextReward(int skipped = 0) const;
    void CollectReward();

private:
    void OnCreate() override;
    Routine OfferNoThanks();

    RewardInfo _bestReward;
    Action _callback;
    std::vector<RewardInfo> _rewardsLeft;
    RoutineHandle offering_;
};

} // namespace Zorvik::Meta::RVModules

using Zorvik::Meta::RVModules::ChestRoomAdapter;

} // namespace quarn
