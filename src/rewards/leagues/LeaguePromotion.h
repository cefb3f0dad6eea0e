#pragma once

#include "framework/services/CurrencyManager.h"
#include "rewards/leagues/LeagueData.h"

namespace quarn {

class TrophyRoadCoinPanel;

/// The room in which the chest of the league just left is opened. A scene has one promotion at most, so the
/// room is shown once.
class LeagueRewardPanel final : public Component {
public:
    /// What would cover the room.
    std::vector<Ref<Canvas>> gameCanvas;
    Ref<Object> chestPlatform, skinParent;
    Ref<Object> claimButton, nextButton, equipButton;
    Ref<Image> header, leafRight, leafLeft;
    Ref<Text> leagueName;
    Ref<MeshRenderer> pillarRenderer;
    Ref<SpriteRenderer> bgRenderer, bgGradientLeft, bgGradientRight;
    Ref<TrophyRoadCoinPanel> coinPanel;
    Ref<ParticleSystem> glowFx, shinesFx, fireworksFx, lightSpiralFx;
    int rewardAmount = 100;

    void UpdateLeaguesRewardPanel(const LeagueData& league);
    void Claim();
    void EquipSkin();
    void CloseRewardPanel();
    void Intro();
    void Outro();

private:
    enum class Stage { Unseen, Waiting, Claimed, Closed };

    void Decorate(const LeagueData& league);
    /// The prize is the player's from the promotion on, whatever cuts the show short.
    void SetPrizeAside();
    void OpenChest();
    Routine GiveCoins();
    Routine GiveSkin();
    void SetShown(bool shown);

    Stage stage_ = Stage::Unseen;
    Ref<Object> chest3d, skinGameObject;
    SkinPtr m_LastUnlockedSkin;
    CoinPayout coins_;
};

/// The old league's card gives way to the new one's, each time this is activated.
class RankUpPanel final : public Component {
public:
    Ref<ParallaxUIController> parallaxUIController;
    Ref<Image> LeagueHeader, LeagueBg, LeafRight, LeafLeft;
    Ref<Text> LeagueNameText, RankUpText;
    Ref<Object> RankUPtextGroup, LeagueNametextGroup, ParticlesFx, NextButton;

    void ShowRankUpPanel(const LeagueData& league);
    void ShowParallax(const ParallaxUIData& card) { parallaxUIController->SetUp(card); }
    void OnNextClicked();
    void Intro();
    void Outro(bool hide);

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine Perform();

    Vec3 leftHome_{0}, rightHome_{0};
};

} // namespace quarn
