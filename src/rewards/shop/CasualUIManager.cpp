/*
 * Runs the skin shop: its tabs and pages, the buy button that goes with each page, and a lottery
 * that unlocks a random skin. Opening the shop stops the ball and puts away the promotions;
 * closing it reverses that and settles the navigation bar's focus. A page change flows from the
 * view to the manager, which shows the buttons of that page's skin type alone. The lottery stores
 * its result before any animation starts, and stopClickPanel doubles as the sign that it is
 * running: while the panel is active, no buy buttons are reopened.
 */
#include "rewards/shop/CasualUIManager.h"

#include "framework/config/RemoteConfigsLoader.h"
#include "framework/flow/FSMManager.h"
#include "framework/flow/SceneLoader.h"
#include "framework/helpers/Collections.h"
#include "framework/prefs/Constants.h"
#include "framework/services/AdPlacements.h"
#include "framework/services/CurrencyManager.h"
#include "framework/services/HapticController.h"
#include "gameplay/ball/mc.h"
#include "rewards/shop/Skin.h"
#include "rewards/shop/SkinBuyButtons.h"
#include "rewards/skins/SkinManager.h"
#include "ui/kit/flyin/GenericRewardAnimator.h"
#include "ui/screens/UI.h"
#include "ui/screens/navbar/NavBarManager.h"

namespace quarn {
namespace {

using namespace Constants::ABTests::BuyButton;

constexpr float kSlowestLotteryStep = 0.3f;

} // namespace

namespace Skarnel::Wyx::CasualUI {

void SkinShopView::OnCreate() {
    closeButton->onClick.Add(this, [] { CasualUIManager::Instance()->CloseSkinShop(); });
    // The index is captured by value, so each handler keeps the number of its own tab.
    for (int i = 0; i < std::ssize(tabButtons); ++i)
        tabButtons[i]->onClick.Add(this, [this, i] { OpenTab(i); });
    Close();
}

void SkinShopView::Open() {
    root->SetActive(true);
    if (std::exchange(firstOpening, false)) onFirstOpening.Raise();
    coinCounter->SetActive(true);
    RefreshCurrencyText();
    // currentTabIndex outlives a closing, so the shop reopens on the page where it was left. Close
    // has hidden that page, and this shows it again.
    OpenTab(currentTabIndex);
}

void SkinShopView::Close() {
    for (const Ref<Object> page : pages) page->SetActive(false);
    root->SetActive(false);
    coinCounter->SetActive(false);
}

void SkinShopView::OpenTab(int index) {
    SetActiveTab(index);
    SetActivePage(index);
}

void SkinShopView::SetActiveTab(int index) {
    Object& tab = tabButtons.at(index)->object;
    tabCursorText->text = tab.Child(0).Get<Text>()->text;
    tabCursor->SetParent(tab);
    // The cursor must stay behind the label in the child order. SetActiveTab reads the text from
    // child 0, and with the cursor there, reopening the same tab would look at the cursor instead.
    tabCursor->SetSiblingIndex(1);
    tabCursor->SetLocalScale(1);
    tabCursor->SetAnchoredPosition(Vec2{0});
    tabCursor->SetSizeDelta(tabCursorSizeDelta);
}

void SkinShopView::SetActivePage(int index) {
    pages.at(currentTabIndex)->SetActive(false);
    // The index has to change before the manager is called, because
    // ReActivateSkinShopCurrentButton compares the requested type with that of the current page.
    // With the old index it would return early and leave the new page without buttons.
    pages.at(currentTabIndex = index)->SetActive(true);
    CasualUIManager::Instance()->ActivateSkinShopBuyButton(index);
    Track("NewSkinShop", {{"NewSkinShopTabID", index}});
}

void SkinShopView::RefreshCurrencyText() {
    coinText->text = std::to_string(CurrencyManager::GetCurrency());
}
void SkinShopView::RefreshCurrentTabNotification() {
    tabButtons.at(currentTabIndex)->object.Get<SkinShopTabNotificationWidget>()->Refresh();
}

ESkinType CasualUIManager::GetSkinTypeBySkinPageIndex(int page) {
    using enum ESkinType;
    // The order must match the view's tabs and pages: page 2, for instance, is the RV page. An
    // index outside the list counts as CURRENCY.
    constexpr std::array kPages{CURRENCY, CURRENCY_NEW, RV, ACHIEVEMENT, TROPHYROAD};
    return page >= 0 && page < std::ssize(kPages) ? kPages[page] : CURRENCY;
}

void CasualUIManager::OnFirstFrame() {
    GenericRewardAnimator::ItemGroupedCompleted.Add(this, [this](ItemToAnimate& coin) {
        // The event also reports coins of other animators, and those must not cause a haptic here.
        if (genericRewardAnimator->Owns(coin)) HapticController::Instance()->DoHapticLight();
    });
    // Whoever's coins have landed, the balance has changed.
    GenericRewardAnimator::OnGroupedCompleted.Add(
        this, [this](ItemToAnimate&) { RefreshSkinShopCoinCounterText(); });
}

void CasualUIManager::OpenSkinShop(ETrackingEventActionFrom actionFrom) {
    if (IsOpen()) return;
    skinShopView->Open();
    skinPreviewObject->SetActive(true);
    // One assignment stops the ball and passes the same false on to hide the play object; Close
    // does the reverse with true.
    playObject->SetActive(mc::Instance()->isActive = false);
    UI::Instance()->TryCloseBlockingOverlay();
    SetWasSkinShopVisited(true);
    LastActionFrom = actionFrom;

    Tarnmoss().HideCrossPromo();
    if (const auto ad = NativeAdController::Instance()) {
        ad->CanShow = false;
        ad->HideNativeAd();
    }
    if (const auto bar = NavBarManager::Instance()) bar->SetFocusOn(NavBarButtonType::Skins);
    OnSkinShopStatusChanged.Raise(true);
}

void CasualUIManager::Close(bool setNavBarFocus) {
    if (!IsOpen()) return;
    skinShopView->Close();
    skinPreviewObject->SetActive(false);
    playObject->SetActive(mc::Instance()->isActive = true);

    if (const auto bar = NavBarManager::Instance()) {
        // Play gets the focus only after an ordinary close and when the saga map is not the main
        // menu. In the other cases the buttons are all unfocused.
        setNavBarFocus && !Remote::WyxCasualUIConfig->IsSagaMapMainMenu
            ? bar->SetFocusOn(NavBarButtonType::Play)
            : bar->SetAllButtonUnfocus();
        bar->ShowNavBar();
    }
    const auto ad = NativeAdController::Instance();
    // The cross promotion returns only in the main menu, and only if no native ad is enabled.
    // Otherwise the native ad comes back if there is a controller; without one, outside the main
    // menu, neither is shown.
    if (FSMManager::Instance()->CurrentPhase() == GamePhase::MAIN_MENU && !(ad && ad->IsEnabled)) {
        Tarnmoss().ShowCrossPromo();
    } else if (ad) {
        ad->CanShow = true;
        ad->ShowNativeAd();
    }
    // Cleared here so that a request to open the shop does not outlast this visit.
    if (const auto router = SceneLoader::Instance()) router->shouldAutoOpenShop = false;
    OnSkinShopStatusChanged.Raise(false);
}

std::vector<Ref<SkinParent>> CasualUIManager::GetSkinParents() const {
    return skinShopView->object.GetAllInChildren<SkinParent>(true);
}

// Gives an empty reference when no page has the type. The callers here use the result directly, so
// the types they ask for need a page.
Ref<SkinButtonHolder> CasualUIManager::GetSkinBuyButtonByType(ESkinType type) const {
    for (const auto page : GetSkinParents())
        if (page->m_ButtonHolder->m_SkinType == type) return page->m_ButtonHolder;
    return {};
}

void CasualUIManager::UpdateBuyButtonTimer(std::chrono::microseconds remaining) {
    GetSkinBuyButtonByType(ESkinType::RV)->UpdateRVTimer(remaining);
}

void CasualUIManager::LaunchSkinShopCoinCounterLockedAnimation() {
    const Ref<Object> counter = skinShopView->coinCounter;
    // A pulse still running is stopped first, so that two do not drive the same scale. The new one
    // ends at 1 wherever the old one broke off.
    lockedPulse_.Kill();
    lockedPulse_ = tween::Sequence(this)
                       .Append(tween::Scale(counter, 1.2f, 0.1f))
                       .Append(tween::Scale(counter, 1, 0.1f));
    audio::Play("denied");
}

void CasualUIManager::LaunchSkinShopCoinCounterRewardAnimation() {
    const auto& [reward, quantity, origin, destination] = rewardAnimationData;
    genericRewardAnimator->NewGenericRewardAnimation(reward, quantity, origin->LocalPosition(),
                                                     destination->Position(), 0);
}

void CasualUIManager::ActivateSkinShopAllBuyButtons(bool shown) {
    for (const auto page : GetSkinParents()) page->m_ButtonHolder->ActivateBuyButtons(shown);
}

void CasualUIManager::ActivateSkinShopBuyButton(int page) {
    ActivateSkinShopAllBuyButtons(false);
    ReActivateSkinShopCurrentButton(GetSkinTypeBySkinPageIndex(page));
}

void CasualUIManager::ReActivateSkinShopCurrentButton(ESkinType type) {
    // The player may have turned the page while a skin was being unlocked.
    if (type != GetSkinTypeBySkinPageIndex(CurrentSkinShopPageIndex()) ||
        skinShopView->stopClickPanel->IsActiveSelf())
        return;
    const auto holder = GetSkinBuyButtonByType(type);
    // A type with nothing left to unlock keeps its buttons hidden.
    SkinManager::Instance()->HasUnlockAllSkinsOfType(type) ? holder->ActivateBuyButtons(false)
                                                           : holder->OpenSkinButtons();
}

// Picks the winner up front, so the flashing cells that follow have no influence on the result.
void CasualUIManager::StartSkinShopLottery(ESkinType type) {
    std::vector<Ref<Skin>> locked = SkinManager::Instance()->GetLockedSkinByType(type);
    if (locked.empty()) return;
    const Ref<Skin> target = Collections::GetRandom(locked);
    const auto* video = dynamic_cast<const RVSkinData*>(target->CurrentSkinData.get());
    // The cast gives null for skins that are not won by video; those store the unlock itself.
    // Storing before the routine starts means that leaving the scene during the show does not lose
    // the result.
    video ? video->StoreVideoAhead() : target->CurrentSkinData->StoreUnlockAhead();

    // The panel goes up before the status event, so a listener that asks for the buy buttons to be
    // reopened is already refused.
    skinShopView->stopClickPanel->SetActive(true);
    OnSkinShopLotteryStatusChanged.Raise(true);
    // With one skin left there is nothing to shuffle, so the end follows at once. The status event
    // still goes out as a pair, true and then false.
    if (locked.size() == 1) return OnSkinShopLotteryEnd(target);
    ActivateSkinShopAllBuyButtons(false);
    StartRoutine(LotteryRoutine(std::move(locked), target));
}

// Lights one cell after another, slower each time, and stops on the target. It takes its own copy
// of the list and needs at least two locked skins, which StartSkinShopLottery ensures.
Routine CasualUIManager::LotteryRoutine(std::vector<Ref<Skin>> locked, Ref<Skin> target) {
    if (const auto bar = NavBarManager::Instance()) bar->HideNavBar();
    const int steps = random::Range(c_LOTTERY_MIN_COUNT, c_LOTTERY_MAX_COUNT);
    Ref<Skin> lit;
    for (int step = 1; step <= steps; ++step) {
        // The wait grows evenly from zero: with 10 steps it goes 0, 0.03, 0.06 and so on up to
        // 0.27 seconds, about 1.35 seconds in all.
        co_await wait::Seconds(float(step - 1) / float(steps) * kSlowestLotteryStep);
        std::vector<Ref<Skin>> others = locked;
        // Leaving out the lit cell makes the light move at each random step. At the first step lit
        // is empty and nothing is removed.
        std::erase(others, lit);
        if (lit) lit->ChangeLotteryActivation(false);
        // The last step ignores the draw and takes the target, which may be the cell that is
        // already lit; it is then switched off and on again.
        lit = step < steps ? Collections::GetRandom(others) : target;
        lit->ChangeLotteryActivation(true);
    }
    HapticController::Instance()->DoHapticMedium();
    OnSkinShopLotteryEnd(target);
}

void CasualUIManager::OnSkinShopLotteryEnd(Ref<Skin> cell) {
    // An RV skin has its count raised, which need not unlock it yet; other types go straight to
    // the unlock animation.
    cell->CurrentSkinData->m_SkinType == ESkinType::RV ? cell->IncreaseRVValue()
                                                       : cell->LaunchUnlockSkinAnimation();
    skinShopView->stopClickPanel->SetActive(false);
    OnSkinShopLotteryStatusChanged.Raise(false);
    SkinManager::Instance()->skinAutoSelected = true;
    // The lottery with a single skin also passes here, although it did not hide the bar.
    if (const auto bar = NavBarManager::Instance()) bar->ShowNavBar();
}

} // namespace Skarnel::Wyx::CasualUI

} // namespace quarn
