#pragma once

#include "framework/base/Singleton.h"
#include "framework/prefs/PreferencesKeys.h"
#include "rewards/skins/SkinData.h"

namespace quarn {

class GenericRewardAnimator;
class Skin;
class SkinButtonHolder;
class SkinParent;

namespace Skarnel::Wyx::CasualUI {

/// The shop's frame: its tabs, pages and coin counter.
class SkinShopView final : public Component {
public:
    Ref<Object> root, coinCounter, stopClickPanel, tabCursor;
    /// In the same order.
    std::vector<Ref<Button>> tabButtons;
    std::vector<Ref<Object>> pages;
    Ref<Text> tabCursorText, coinText;
    Ref<Button> closeButton;
    Vec2 tabCursorSizeDelta{190, 120};
    /// The root's show tween, which plays at the first opening only.
    Event<> onFirstOpening;
    int currentTabIndex = 0;
    bool firstOpening = true;

    void Open();
    void Close();
    void SetActiveTab(int index);
    void SetActivePage(int index);
    void OpenTab(int index);
    void RefreshCurrencyText();
    void RefreshCurrentTabNotification();

private:
    void OnCreate() override;
};

/// Opens and closes the skin shop over the main menu, and runs its lottery.
class CasualUIManager final : public BaseSceneManager<CasualUIManager> {
public:
    static constexpr PrefKey WAS_SKINSHOP_VISITED_KEY{"WAS_SKINSHOP_VISITED"};
    /// The coins that fly to the counter after a top-up.
    struct RewardAnimationData {
        int reward = 0, quantity = 12;
        Ref<Object> origin, destination;
    };

    Ref<SkinShopView> skinShopView;
    Ref<Object> skinPreviewObject, playObject;
    Ref<GenericRewardAnimator> genericRewardAnimator;
    RewardAnimationData rewardAnimationData;
    Event<bool> OnSkinShopStatusChanged, OnSkinShopLotteryStatusChanged;
    ETrackingEventActionFrom LastActionFrom = ETrackingEventActionFrom::MAINVIEW;

    static bool WasSkinShopVisited() { return WAS_SKINSHOP_VISITED_KEY.IsSet(); }
    static void SetWasSkinShopVisited(bool visited) { WAS_SKINSHOP_VISITED_KEY.Set(visited); }
    static ESkinType GetSkinTypeBySkinPageIndex(int page);

    bool IsOpen() const { return skinShopView->root->IsActiveSelf(); }
    void OpenSkinShop(ETrackingEventActionFrom actionFrom);
    void CloseSkinShop() { Close(true); }
    /// Leaves the bar's focus to whatever opens next.
    void CloseSkinShopDiscret() { Close(false); }

    int CurrentSkinShopPageIndex() const { return skinShopView->currentTabIndex; }
    std::vector<Ref<SkinParent>> GetSkinParents() const;
    Ref<SkinButtonHolder> GetSkinBuyButtonByType(ESkinType type) const;
    void UpdateBuyButtonTimer(std::chrono::microseconds remaining);

    void LaunchSkinShopCoinCounterLockedAnimation();
    void LaunchSkinShopCoinCounterRewardAnimation();
    void RefreshSkinShopCoinCounterText() { skinShopView->RefreshCurrencyText(); }
    void RefreshSkinShopCurrentTabNotification() { skinShopView->RefreshCurrentTabNotification(); }

    /// The result is drawn and stored at once, with the price that the caller takes; the rest is show.
    void StartSkinShopLottery(ESkinType type);
    void ActivateSkinShopAllBuyButtons(bool shown);
    void ActivateSkinShopBuyButton(int page);
    void ReActivateSkinShopCurrentButton(ESkinType type);

private:
    void OnFirstFrame() override;
    void Close(bool setNavBarFocus);
    Routine LotteryRoutine(std::vector<Ref<Skin>> locked, Ref<Skin> target);
    void OnSkinShopLotteryEnd(Ref<Skin> cell);

    Tween lockedPulse_;
};

} // namespace Skarnel::Wyx::CasualUI

using Skarnel::Wyx::CasualUI::CasualUIManager;
using Skarnel::Wyx::CasualUI::SkinShopView;

} // namespace quarn
