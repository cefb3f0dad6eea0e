/*
 * Shows two reward screens, the key chests and the daily reward, each run by the same small host.
 * A page builds its panel, passes `Host` a function that opens it, and adds a listener for the
 * end. `Host` opens the panel soon after, and `Finish` writes the outcome and brings back the
 * button that opens it again.
 */
#include "gallery/Pages.h"

#include "content/gifts/Gifts.h"
#include "rewards/daily/DailyRewardManager.h"
#include "rewards/daily/DailyRewardPopupView.h"
#include "rewards/keychest/ChestPanelView.h"

namespace quarn::gallery {
namespace {

/// The page's own host: it says how the panel ended, and opens it now and on request.
Ref<Text> Host(Node canvas, std::function<void()> open) {
    const Ref<Text> outcome = OutlinedLabel(canvas, "").At(0, 120);
    const Node again = PrimaryButton(canvas, "Again", "AGAIN").At(0, -60);
    const auto reopen = [=] {
        outcome->text.clear();
        again->SetActive(false);
        open();
    };
    again.OnClick({outcome, reopen});
    // A delayed call, even of 0 seconds, and not a direct one: the page adds its listener to the
    // panel only after `Host` has returned.
    tween::DelayedCall(outcome, 0, reopen);
    return outcome;
}

void Finish(Ref<Text> outcome, std::string words) {
    outcome->text = std::move(words);
    // Finds the button by name beside the label, so the name has to stay the one that `Host` gives
    // it.
    outcome->object.Parent()->Find("Again")->SetActive(true);
}

void KeyChests(Sheet sheet) {
    using namespace Zorvik::Chest;
    const auto currency = [](bool consumable, const char* onTile, const char* onCounter) {
        return std::make_shared<const ChestCurrency>(consumable, Sprite::Named(onTile),
                                                     Sprite::Named(onCounter));
    };
    // The rewards below point to these same three objects, so a currency in a reward is the very
    // one in the list.
    const CurrencyPtr coins = currency(true, "icons/coins", "icons/coin"),
                      gems = currency(true, "icons/gem", "icons/gem"),
                      crown = currency(false, "icons/crown", "icons/crown");

    const Ref<ChestPanelView> panel = KeyChestPanel(sheet.canvas);
    const Ref<Text> outcome = Host(sheet.canvas, [=] {
        // Woken before `Init`, on the first opening and on each later one.
        panel->object.SetActive(true);
        panel->Init(2, {coins, gems, crown},
                    {{coins, 20, "few", 4},
                     {coins, 50, "some", 3},
                     {coins, 120, "many", 2},
                     {gems, 3, "gems", 3},
                     {gems, 10, "more gems", 1},
                     {crown, 1, "crown", 0.5f}},
                    crown);
    });
    panel->OnComplete.Add(
        outcome, [=](const auto& won) { Finish(outcome, fmt::format("Won {} chests", won.size())); });
}

void DailyRewards(Sheet sheet) {
    using namespace daily;
    const RewardCurrency coin{true, Sprite::Named("icons/coin")}, gem{true, Sprite::Named("icons/gem")};
    // The shield and the crown name no amount and keep the default one. The list is copied into
    // the function that opens the popup, so it is still there for a second round.
    const std::vector<daily::Reward> week{
        {coin, 25},  {coin, 50}, {{false, Sprite::Named("icons/shield")}}, {coin, 100}, {gem, 5},
        {coin, 200}, {gem, 15},  {{false, Sprite::Named("icons/crown")}}};
    // Taken from the list, so adding a reward also adds a day. This and the launch date are
    // static, and are set before the popup is built.
    DailyRewardManager::TotalDays = int(week.size());
    DailyRewardManager::SetLaunchDate(time::LocalNow());

    const Ref<DailyRewardPopupView> popup = DailyRewardPopup(sheet.canvas);
    const Ref<Text> outcome = Host(sheet.canvas, [=] { popup->Init(week, 3); });
    popup->OnCollect.Add(outcome, [=](const auto&, bool tripled) {
        // The day is recorded before the index is read for the text. Indices count from 0, so 2 is
        // shown as "Day 3".
        DailyRewardManager::RewardDay();
        Finish(outcome, fmt::format("Day {}{}", DailyRewardManager::LastRewardIndex() + 1,
                                    tripled ? ", tripled" : ""));
    });
}

} // namespace

std::vector<Page> GiftPages() {
    return {{"Key chests", KeyChests}, {"Daily reward", DailyRewards}};
}

} // namespace quarn::gallery
