/*
 * Implements the buttons under a shop page: buying a draw with coins or a video, earning coins
 * from a video, and showing where or how a skin is won. The page's holder passes each operation to
 * its buttons, which override the parts they care about. Both paid draws end in
 * LotteryButton::BuySkin, which hides the button and starts the lottery for its skin type. The
 * coin price follows a stored purchase count, while the video button rests on a timer that
 * SkinManager is told to start or stop.
 */
#include "rewards/shop/SkinBuyButtons.h"

#include "framework/localization/Localization.h"
#include "framework/prefs/Constants.h"
#include "framework/services/CurrencyManager.h"
#include "framework/services/QuarnAdsManager.h"
#include "rewards/shop/CasualUIManager.h"
#include "rewards/skins/ChallengeManager.h"
#include "rewards/skins/SkinManager.h"

namespace quarn {
namespace {

using Constants::ABTests::BuyButton::c_SKIN_PRICE_FACTOR;

constexpr std::string_view kSkinPlacement = "SkinBuyRV", kCoinsPlacement = "CurrencyBuyRV";

QuarnAdsManager& Ads() {
    return *QuarnAdsManager::Instance();
}

} // namespace

bool SkinBuyButton::HasSkinToWin() const {
    return !SkinManager::Instance()->GetLockedSkinByType(SkinType).empty();
}

void SkinBuyButton::CheckLockedSkinStatus() {
    // Only ever hides; showing the button again is left to the animations and ActivateBuyButton.
    if (!HasSkinToWin()) ActivateBuyButton(false);
}

void SkinBuyButton::LaunchOpenAnimation() {
    ActivateBuyButton(true);
    // The previous tween is stopped first, or it would go on writing the scale that is reset here.
    scaling_.Kill();
    object.SetLocalScale(0);
    scaling_ = tween::Scale(object, 1, 0.2f).Eased(Ease::InQuad);
}

void SkinBuyButton::LaunchLockedAnimation() {
    ActivateBuyButton(true);
    scaling_.Kill();
    object.SetLocalScale(1); // or quick taps would leave it ever larger
    // Two yoyo loops of 0.15 s grow the button to 1.2 and bring it back to 1.
    scaling_ = tween::Scale(object, 1.2f, 0.15f).Loops(2, Loop::Yoyo);
}

void LotteryButton::BuySkin() {
    ActivateBuyButton(false);
    SkinManager::Instance()->StopSkinSelection();
    CasualUIManager::Instance()->StartSkinShopLottery(SkinType);
}

int CurrencyData::PriceAfter(int purchases) const {
    // The price rises in whole multiples of the starting price, with the factor times the count
    // rounded to the nearest integer. With 150 and 0.34, counts 0 and 1 cost 150, counts 2 to 4
    // cost 300 and count 5 costs 450. A negative count is taken as 0, and the product is formed in
    // double so that it cannot overflow an int before Saturate.
    return Saturate(m_StartingPrice *
                    (double(std::nearbyint(m_IncreaseFactor * float(std::max(purchases, 0)))) + 1));
}

void CurrencySkinBuyButton::UpdateSkinPrice() {
    // The price is kept in a member so that the sum shown is also the sum checked and charged.
    m_SkinPrice = m_CurrencyData.PriceAfter(c_SKIN_PRICE_FACTOR.Get());
    text->text = std::to_string(m_SkinPrice);
}

void CurrencySkinBuyButton::BuySkin() {
    CasualUIManager& shop = *CasualUIManager::Instance();
    if (!HasSkinToWin()) return ActivateBuyButton(false);
    // Having exactly the price is enough. A player who is short is shown both the button and the
    // coin counter, and nothing is charged.
    if (CurrencyManager::GetCurrency() < m_SkinPrice) {
        LaunchLockedAnimation();
        return shop.LaunchSkinShopCoinCounterLockedAnimation();
    }
    LotteryButton::BuySkin();
    // Must precede UpdateSkinPrice, which replaces m_SkinPrice: the fifth purchase costs 300, and
    // only then does the label move to 450.
    CurrencyManager::AddCurrency(-m_SkinPrice);
    shop.RefreshSkinShopCoinCounterText();
    c_SKIN_PRICE_FACTOR.Add(1);
    UpdateSkinPrice();
}

void RVSkinBuyButton::OnEnable() {
    // Sets the looks alone, as ChangeButtonState would also start or stop the timer each time the
    // page is shown.
    ChangeRVState(!SkinManager::Instance()->ShouldUpdateRVTimer);
    Ads().IsVideoReady() ? Tarnmoss().OnRewardedVideoButtonShown(kSkinPlacement) : ActivateBuyButton(false);
}

void RVSkinBuyButton::ShowSkinVideo() {
    // The draw waits for a successful end; a failed video changes nothing and leaves the button
    // ready.
    const auto onEnd = [this](bool success) {
        if (!success) return;
        Tarnmoss().TrackCustomEvent({.name = "RVSkin"});
        BuySkin();
    };
    // Looks for a winnable skin before the video, so nobody watches one for an empty draw.
    if (Ads().IsVideoReady() && HasSkinToWin()) Ads().ShowVideo({this, onEnd}, kSkinPlacement);
}

void RVSkinBuyButton::BuySkin() {
    LotteryButton::BuySkin();
    ChangeButtonState(false);
}

void RVSkinBuyButton::ChangeButtonState(bool on) {
    // Ready and resting are opposites of the timer: true stops it, false starts it.
    ChangeRVState(on);
    SkinManager::Instance()->LaunchRVTimer(!on);
}

void RVSkinBuyButton::ChangeRVState(bool on) {
    object.Get<Button>()->interactable = on;
    videoIcon->SetActive(on);
    unlockText->SetActive(on);
    timeText->object.SetActive(!on);
    if (shine) shine->SetEnabled(on);
}

void RVSkinBuyButton::UpdateBuyTimer(std::chrono::microseconds remaining) {
    // Zero still shows 00:00; the button becomes ready again on the first negative value.
    if (remaining.count() < 0) return ChangeButtonState(true);
    const std::chrono::hh_mm_ss clock(remaining);
    const auto hours = clock.hours().count() % 24;
    // Hours appear only when they are not zero: 3725 s gives 01:02:05 and 65 s gives 01:05.
    // Fractions of a second are dropped.
    timeText->text = (hours ? fmt::format("{:02}:", hours) : "") +
                     fmt::format("{:02}:{:02}", clock.minutes().count(), clock.seconds().count());
}

void CurrencyRVBuyButton::OnEnable() {
    if (!Ads().IsVideoReady()) ActivateBuyButton(false);
}

void CurrencyRVBuyButton::LaunchOpenAnimation() {
    SkinBuyButton::LaunchOpenAnimation();
    text->text = fmt::format("+{}", m_CurrencyRvData.m_GainCurrency);
}

void CurrencyRVBuyButton::IncreaseCoinOnRV() {
    // Unlike the skin video, this does not ask for a skin to win, since the reward is coins.
    if (Ads().IsVideoReady()) Ads().ShowVideo({this, &CurrencyRVBuyButton::OnRVFinished}, kCoinsPlacement);
}

void CurrencyRVBuyButton::OnRVFinished(bool success) {
    if (!success) return;
    Track("AddCurrencyInShopAfterRV", {{"event_category", "METAUSAGE"},
                                       {"event_name", "AddCurrency"},
                                       {"CurrencyAmount", m_CurrencyRvData.m_GainCurrency},
                                       {"Action", "AddCurrencyInShopAfterRV"}});
    CurrencyManager::AddCurrency(m_CurrencyRvData.m_GainCurrency);
    CasualUIManager::Instance()->LaunchSkinShopCoinCounterRewardAnimation();
}

void AchievementSkinBuyButton::UpdateBuyButton(const SkinData& skin) {
    ActivateBuyButton(true);
    // Needs an achievement skin whose id is an index into the tasks; the cast or at() throws
    // otherwise. SelectSkin keeps to this by checking the type first.
    text->text = ChallengeManager::GetInstance()
                     ->tasks.at(dynamic_cast<const AchievementSkinData&>(skin).m_AchievementID)
                     .ShownDescription();
}

void TrophyRoadBuyButton::LaunchOpenAnimation() {
    SkinBuyButton::LaunchOpenAnimation();
    text->text = Localized("TR_OPEN_CHEST");
}

void SkinButtonHolder::UpdateRVTimer(std::chrono::microseconds remaining) {
    // Buttons of other kinds give a null cast and are skipped.
    for (const auto button : m_SkinBuyButtons)
        if (auto* video = dynamic_cast<RVSkinBuyButton*>(&*button)) video->UpdateBuyTimer(remaining);
}

} // namespace quarn
