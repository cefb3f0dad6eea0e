#pragma once

#include "framework/Prelude.h"

namespace quarn::daily {

/// A kind of reward.
struct RewardCurrency {
    /// Shown with an amount, and multiplied by a video.
    bool IsConsumable = false;
    engine::Sprite Sprite, CollectSprite;
    bool SpriteOnly = false;
};

/// One day of the cycle.
struct Reward {
    RewardCurrency Currency;
    int Value = 0;
    std::string ValueId;
    bool IsCollected = false, IsSelected = false;
};

/// The cell of one day.
class DailyRewardItemView final : public Component {
public:
    Ref<Text> dayLabel, dayText, amountText;
    Ref<Object> consumableOption, nonConsumableOption, collectedOverlay, selectedGameObject;
    Ref<Image> consumableImage, nonConsumableImage;
    Reward reward;

    void Init(const Reward& shown, int day);
};

/// Lists the cycle and lets the player take today's reward, plain or multiplied. Its host does the paying.
class DailyRewardPopupView final : public Component {
public:
    static inline Ref<DailyRewardPopupView> Instance;

    Ref<Object> popupCanvas, rewardItemViewport;
    Template rewardItemTemplate;
    Ref<Button> collectButton, collectRVButton;
    Ref<Text> collectLabel, collectRVText;
    /// Raised with all the days, today's selected, and whether the video was watched.
    Event<const std::vector<Reward>&, bool> OnCollect;

    void Init(std::vector<Reward> cycle, int multiplier);
    void Show();
    void Hide(bool sendEvent);
    void OnCollectButtonClicked();
    void OnCollectRVButtonClicked();

private:
    void OnCreate() override;
    Routine AwaitVideo();
    void LockButtons();

    std::vector<Reward> rewards;
    std::vector<Ref<DailyRewardItemView>> rewardViews;
    int rvMultiplier = 0;
};

} // namespace quarn::daily
