/*
 * Lays out the chest room and wires it into a ChestPanelView on the screen's own node. The six
 * chest tiles are built here, while counters and keys are handed over as templates together with
 * the rows that will hold them. The top reward and the grid share one panel, with the keys and
 * buttons below it.
 */
#include "content/gifts/Gifts.h"

#include "content/style/Style.h"
#include "rewards/keychest/ChestPanelView.h"
#include "ui/kit/bursts/QibCurrencyExplosion.h"

namespace quarn {
namespace {

using namespace palette;
using Zorvik::Chest::ChestCurrencyView;
using Zorvik::Chest::ChestItemView;
using Zorvik::Chest::ChestPanelView;

constexpr int kTiles = 6;

ChestItemView& Tile(Node grid, int index) {
    const Node tile = MakeButton(Plate(grid, kTile).Named(fmt::format("Tile{}", index)));
    auto& view = tile.Add<ChestItemView>();
    view.button = tile;
    // Only the chest shows at first. The reward's icon, its text and the icon for a big reward
    // wait inactive in the same tile.
    view.chestIcon = Icon(tile, "chest", 190);
    view.rewardIconImage = Picture(tile).Size(130).At(0, 40).Inactive();
    view.rewardText = Label(tile, "", 70).Bottom(8).Inactive();
    view.bigRewardIconImage = Picture(tile).Size(190).Inactive();
    return view;
}

void Counter(Node root) {
    const Node pill = CoinCounter(root.Size(290, 100)).Fill(0, 6, 0, 6);
    auto& view = root.Add<ChestCurrencyView>();
    // The icon is looked up by name, so CoinCounter has to keep a child called "Icon".
    view.iconImage = pill.Find("Icon");
    view.amountText = pill;
}

} // namespace

Node KeyChestPanel(Node canvas) {
    const Node screen = FullScreen(canvas, "KeyChestPanel");
    auto& view = screen.Add<ChestPanelView>();
    view.currencyChestSprite = Sprite::Named("icons/coins");
    view.currencyCollectSprite = Sprite::Named("icons/coin");
    view.currencyTemplate = {"Counter", Counter};
    view.keyTemplate = {"Key", [](Node key) { Icon(key.Size(120), "key", 120); }};
    view.currencyContainer = Row(screen, 50).Size(1000, 110).At(0, 690);

    const Node panel = Panel(screen, 920, 960, Tr("CHEST_ROOM_TITLE")).At(0, 70);
    const Node top = Plate(panel).Size(804, 190).Top(130);
    view.topReward = top;
    view.topRewardImage = Picture(top).Size(160).At(220, 0);
    Label(top, Tr("CHEST_ROOM_BEST"), 56).Size(440, 80).At(-130, 0);
    const Node grid = Grid(panel, 3, Vec2{252}).Size(860, 560).Bottom(50);
    // Tiles are added in index order, so a view's place in the list matches the number in its
    // node's name. Three columns make two rows of the six.
    for (int i = 0; i < kTiles; ++i) view.chestItemViews.push_back(Tile(grid, i));

    // The keys and the button for more keys stand at the same spot, and so do the hint and the
    // close button. The two of a pair would overlap if both were shown.
    view.keyContainer = Row(screen).Size(900, 140).At(0, -530);
    view.keyText = OutlinedLabel(screen, Tr("KEY_CHEST_HINT")).At(0, -690);
    view.rvButton = VideoButton(screen, "MoreKeys", Tr("CHEST_ROOM_MORE_KEYS"))
                        .Size(680, 160)
                        .At(0, -530)
                        .OnClick({view, &ChestPanelView::OnRVButtonClick});
    view.closeButton = TextButton(screen, "Close", Tr("CHEST_ROOM_NO_THANKS"))
                           .At(0, -690)
                           .OnClick({view, &ChestPanelView::OnCloseButtonClick});

    // Made last and spread over the whole screen, so that the burst flies above the panel and the
    // buttons.
    view.currencyExplosion = screen.Child("Burst").Fill().Add<QibCurrencyExplosion>();
    view.currencyExplosion->size = 40;
    view.currencyExplosion->explodeDistanceRange = {120, 300};
    return screen;
}

} // namespace quarn
