/*
 * Builds the daily reward popup and hands its parts to the view that runs it. The panel, the grid
 * and the two collect buttons are made at once, while DayCell is passed on as the template for the
 * grid's cells.
 */
#include "content/gifts/Gifts.h"

#include "content/style/Style.h"
#include "rewards/daily/DailyRewardPopupView.h"

namespace quarn {
namespace {

using namespace palette;
using daily::DailyRewardPopupView;

void DayCell(Node root) {
    auto& view = root.Add<daily::DailyRewardItemView>();
    const Node cell = Plate(root, kTile).Fill();
    view.dayLabel = Caption(cell, Tr("DAILY_DAY"), 36).Size(120, 56).Top(12, -24);
    view.dayText = Label(cell, "", 44).Size(50, 56).Top(10, 60);

    // The amount and its picture share one parent, so they can be shown or hidden together. A
    // prize has no number, so one picture serves as both the option and its image.
    const Node amount = cell.Child("Amount").Fill();
    view.consumableOption = amount;
    view.consumableImage = Picture(amount).Size(116).At(0, 4);
    view.amountText = Label(amount, "", 54).Bottom(8);
    const Node prize = Picture(cell).Size(160).At(0, -26);
    view.nonConsumableOption = prize;
    view.nonConsumableImage = prize;

    // Made after the contents so that it covers them; the highlight follows and lies over both.
    const Node collected = Plate(cell, kHollow.WithAlpha(0.72f)).Fill();
    Icon(collected, "done", 110);
    view.collectedOverlay = collected;
    view.selectedGameObject = Highlight(cell);
}

} // namespace

Node DailyRewardPopup(Node canvas) {
    const Node root = canvas.Child("DailyReward").Fill();
    auto& view = root.Add<DailyRewardPopupView>();
    // Only this child starts hidden. The view sits on the root, which stays active and can open
    // the popup.
    const Node popup = FullScreen(root, "Popup").Inactive();
    view.popupCanvas = popup;

    const Node panel = Panel(popup, 980, 1160, Tr("DAILY_TITLE"));
    // Four cells of 208 with three gaps of 20 take 892 of the 920 width, and two rows take 560 of
    // the 580 height.
    view.rewardItemViewport = Grid(panel, 4, {208, 270}, 20).Size(920, 580).Top(130);
    view.rewardItemTemplate = {"Day", DayCell};

    const Node video = VideoButton(panel, "CollectVideo", "COLLECT")
                           .Size(700, 160)
                           .Bottom(240)
                           .OnClick({view, &DailyRewardPopupView::OnCollectRVButtonClicked});
    const Node collect = SecondaryButton(panel, "Collect", Tr("DAILY_COLLECT"))
                             .Size(560, 140)
                             .Bottom(70)
                             .OnClick({view, &DailyRewardPopupView::OnCollectButtonClicked});
    view.collectRVButton = video;
    view.collectRVText = video;
    view.collectButton = collect;
    view.collectLabel = collect;
    return root;
}

} // namespace quarn
