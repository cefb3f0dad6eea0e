#pragma once

#include "framework/base/Singleton.h"
#include "framework/services/CurrencyManager.h"
#include "rewards/trophyroad/TrophyRoadViews.h"

namespace quarn {

enum class EGiftType { SOFTCURRENCY, SKIN };

/// The parts of a chest screen. `FX` may be absent.
struct ChestScreen {
    Ref<Object> root, ChestVisualParent, ChestVisualClosed, ChestVisualOpenned, FX, SkinParent;
    Ref<Object> Claim, NoThanks, NextButton, ShopButton;
    Ref<TrophyRoadCoinPanel> CoinPanel;
    float SkinScaleMultiplier = 0.5f;
};

/// A chest for every fifth level: coins, or for a video a skin.
class TrophiesRoadManager final : public SingletonMB<TrophiesRoadManager> {
public:
    /// In this order, when the chest screen closes.
    Event<> onPresentationFinished, onPresentationFinishedEvent;
    /// The least and the most coins in a chest.
    Vec2 m_SoftCurrencyGain{60, 120};
    /// Hidden while a chest screen shows.
    Ref<Object> m_BaseCanvas;
    Ref<NewTrophyRoadArrowHop> newTrophyRoad;
    ChestScreen newChestScreen, goldenChestScreen;

    /// At the win of a level whose banner will lead to the chest: its coins are owed from then on, so that
    /// nothing that cuts the screens short loses them. A video there swaps them for a skin or twice as many.
    void OweChestOf(int wonLevelNumber);
    void ShowBanner();
    /// The banner is leading to a chest, which leaving now would lose.
    bool IsChestDue() const { return isChestDue_; }
    /// For a chest of the map.
    void DoChestOpening();
    void OpenChest(bool _Claim);
    void EquipSkin();
    void OnNextClicked();
    int GetClampedSoftCurrency() const;

private:
    ChestScreen& Variant();
    Routine PointerStepRoutine();
    void ActivateClaimButton(bool on);
    void ActivateTrophyRoadPanel(bool on);
    void OnBasicClaimChest();
    void OnRewardedChest(bool success);
    void UnlockSkin(SkinPtr skin);
    void OnClaimCoins(CoinPayout coins);
    void ShowCoins(const CoinPayout& coins);
    /// The owed coins, or a new draw.
    CoinPayout TakeChestCoins();
    /// A chest of the map counts as opened only once it has paid.
    void ChestTaken();
    void CloseTrophyRoadPanel();

    SkinPtr m_LastUnlockedSkin;
    CoinPayout owedChest_;
    bool isChestDue_ = false, isClaimed_ = false;
};

/// On the map: guards Play while a chest opens, and leads to the chest screen.
class ChestRoadManager final : public SingletonMB<ChestRoadManager> {
public:
    Ref<Object> playButton, clickBlocker;

    /// The level of the map's chest whose screen is on its way; stored as opened once that has paid.
    int openingChestLevel = -1;

    void SetPlayButtonVisibility(bool state);
    void OpenChestRoad();
    void ChestPaid();

private:
    void OnFirstFrame() override { clickBlocker->SetActive(false); }
    void OnUpdate() override;

    float blockedSeconds_ = 0;
};

} // namespace quarn
