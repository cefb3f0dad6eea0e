#pragma once

#include "framework/services/CurrencyManager.h"
#include "meta/profiles/PlayerProfile.h"
#include "ui/kit/flyin/GenericRewardAnimator.h"

namespace quarn {

/// The invitation to a race.
class RaceModePopupStart final : public Component {
public:
    std::vector<Ref<Text>> ui_RacersName;
    std::vector<Ref<Image>> ui_RacersFlag;
    Ref<Text> ui_raceLevelText;
    Ref<Image> playerFlag;
    /// The start button, with a video and without.
    Ref<Object> rvVisual, freeVisual;

    void SetupStarUI();
    void PlayClicked();
    void CloseClicked();

private:
    void OnEnable() override;
    void OnUpdate() override;
};

/// The result of a race and its coins, with a podium or without.
class RaceModePopupEnd final : public Component {
public:
    std::array<int, 3> coinPerRank{};
    /// On the podium it follows the rank.
    int coinReward = 0;
    bool isPodium = false;
    /// First place first.
    std::vector<Ref<Object>> placeParent;
    std::vector<Ref<Object>> racersView;
    std::vector<Ref<Image>> racersFlag;
    std::vector<Ref<Text>> racersName;
    std::array<ProfilePtr, 3> podiumProfiles;
    Ref<Object> playerView;
    Ref<Image> playerFlag;
    Ref<Text> coinText;
    Ref<ParticleSystem> moneyFX;
    Ref<AudioSource> winSound;
    Ref<Object> multiplyButton, continueButton;
    Reward reward;
    /// May be absent.
    Ref<GenericRewardAnimator> rewardAnimator;

    void DoubleRewardClicked();
    void ContinueClicked();
    void GetRewards();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

    void SetUpPodium();
    Routine FlyCoins();
    void OnVideoEnded(bool watched);
    /// Turns the race on record into coins that are owed.
    void Claim();
    void PayAndClose(bool doubled);

    std::vector<CoinPayout> owed_;
    /// The reward has been claimed.
    bool locked = false;
};

} // namespace quarn
