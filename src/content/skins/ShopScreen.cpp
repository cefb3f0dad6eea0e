/*
 * Builds the skin shop: a turning preview, five tabs, a scrolling grid and a row of buy buttons
 * for each tab, and a menu button that leads to it. Cells are not made here but registered with
 * the skin manager as templates. A page's index ties together its tab, its grid, its look and its
 * skin type, so the lists are filled in one loop. The main menu and the UI must exist beforehand,
 * because the shop looks them up at the end.
 */
#include "content/skins/Skins.h"

#include "content/navbar/NavBarScene.h"
#include "content/screens/CoinFlyIn.h"
#include "content/screens/Motion.h"
#include "content/style/Style.h"
#include "gameplay/tower/TowerLock.h"
#include "rewards/shop/CasualUIManager.h"
#include "rewards/shop/Skin.h"
#include "rewards/shop/SkinBuyButtons.h"
#include "rewards/skins/SkinManager.h"
#include "ui/kit/flyin/GenericRewardAnimator.h"
#include "ui/screens/MainMenuView.h"
#include "ui/screens/UI.h"

namespace quarn {
namespace {

using namespace palette;

// Above the "Screens" canvas, which has order 10, and below the rewarded coins at 500.
constexpr int kShopOrder = 78;
constexpr float kButtonHeight = 156;
// Three rows need 3 * 222 + 2 * 18 = 702 of the 780, which leaves 39 above and 39 below. The
// scroller's own padding is then taken off that to get kRoundCells.
constexpr float kSheetHeight = 780, kCellHeight = 222, kCellSpacing = 18;
/// Round the three rows of cells that a page shows at a time.
constexpr float kRoundCells = (kSheetHeight - 3 * kCellHeight - 2 * kCellSpacing) / 2 - kScrollPadding;
/// Narrower than a tab, so that a long word keeps off its edges.
constexpr float kTabLabelWidth = 156;

struct PageLook {
    const char *name, *icon, *titleKey;
    Color color;
    int columns = 3;
};
// The position in this table is the page index that GetSkinTypeBySkinPageIndex turns into a skin
// type. Moving an entry would therefore put its name, icon and colour on another type.
constexpr PageLook kPages[] = {
    {"Coins", "coin", "SHOP_CLASSIC", kCoin},    {"Rare", "gem", "SHOP_RARE", kMint},
    {"Videos", "ticket", "SHOP_VIDEO", kVideo},  {"Feats", "medal", "SHOP_FEATS", kRose, 4},
    {"Chests", "chest", "SHOP_CHESTS", kOrange},
};

/// Shows the skin that the ball wears, turning.
class SkinPreview final : public Component {
public:
    Ref<Object> turntable;

private:
    void OnUpdate() override {
        // Scaling by the frame's time keeps the turn at 50 degrees a second at any frame rate.
        turntable->Rotate(kUp * (-50 * time::Delta()));
        const SkinPtr worn = SkinManager::Instance()->GetSkinData();
        // The exchange stores the worn skin and returns the one before it, so the model is rebuilt
        // only when the skin has changed.
        if (std::exchange(shown_, worn) == worn) return;
        if (model_) model_->Destroy();
        // Each new model starts from the same angle, whatever turn the last one had reached.
        turntable->SetLocalEuler({0, 25, 0});
        model_ = InstantiateSkin(worn->m_MeshSkinData.m_MeshSkinTemplate, turntable, 0.5f);
        tween::Scale(model_, 1, 0.35f).Eased(Ease::OutBack);
    }

    SkinPtr shown_;
    Ref<Object> model_;
};

// Builds a cell from the bottom up and hands its parts to the Skin component. The order counts:
// the gold plate covers the tile but not the picture, and the dark veil of a locked skin covers
// the picture but not the lock.
void DressCell(Node root, Skin& cell) {
    Plate(root, kHollow).Fill();
    cell.background = Plate(root, kTile).Fill();
    cell.selectionOnUnlock = Plate(root, kGold).Fill();
    cell.skinImage = Picture(root).Size(196);
    cell.lockedGroup = Plate(root, kHollow.WithAlpha(0.42f)).Fill();
    const Node lock = Circle(root, 66, kSoftInk).BottomRight(8, 8);
    Icon(lock, "lock", 40);
    cell.lock = lock;
    cell.shopSelection = Highlight(root);
    // The sound plays whenever this object is enabled, so switching the light to a cell also makes
    // the tick.
    const Node light = Highlight(root).Inactive();
    light.Add<AudioSource>("tick").playsOnEnable = true;
    cell.selection = light;
    cell.notification = Badge(root);

    const Node burst = ConfettiBurst(root).Inactive();
    // The burst starts inactive and is switched on by this cell's own event, so other cells stay
    // still.
    StartsOn(cell.onUnlocked, burst);
    SoundsOn(cell.onUnlocked, root, "reward");
    root.Add<TouchArea>();
    MakeButton(root).OnClick({cell, &Skin::SelectSkin});
}

// RVSkin is added first and passed on as a Skin, so both kinds of cell get the same dressing. The
// counter sits at the bottom left, clear of the lock at the bottom right.
void VideoCell(Node root) {
    auto& cell = root.Add<RVSkin>();
    DressCell(root, cell);
    const Node counter = Pill(root, kVideo).Size(130, 60).BottomLeft(10, 10);
    cell.panel = counter.Add<RVPanel>();
    cell.panel->text = Label(counter, "", 40).Tint(kWhite);
}

// Makes a button a seller of the holder's skin type and enters it in the holder's list. The type
// is copied, so the holder must have it before this call. The button is left inactive.
template <class Kind>
Kind& Sell(SkinButtonHolder& holder, Node button) {
    Kind& seller = button.Add<Kind>();
    seller.SkinType = holder.m_SkinType;
    seller.text = button;
    holder.m_SkinBuyButtons.push_back(seller);
    button.Inactive();
    return seller;
}

Node Notice(Node parent) {
    const Node plate = Plate(parent, kInk.WithAlpha(0.6f), 48).Size(940, kButtonHeight);
    OutlinedLabel(plate, "", 48).Fill(24, 8, 24, 8).Wrapped();
    return plate;
}

/// Side by side, or the one alone in the middle when no video is ready.
void CoinButtons(Node row, SkinButtonHolder& holder) {
    const Node line = Row(row, 30);
    // The "0" here and the "+0" below only hold the place of the amounts; each seller has its
    // button's text to write to.
    const Node buy = CoinButton(line, "BuySkin", "0").Size(450, kButtonHeight);
    buy.OnClick({Sell<CurrencySkinBuyButton>(holder, buy), &CurrencySkinBuyButton::BuySkin});
    const Node topUp = VideoButton(line, "MoreCoins", "+0").Size(450, kButtonHeight);
    Icon(topUp.Find("Face"), "coin", 72);
    topUp.OnClick({Sell<CurrencyRVBuyButton>(holder, topUp), &CurrencyRVBuyButton::IncreaseCoinOnRV});
}

void VideoSkinButton(Node row, SkinButtonHolder& holder) {
    const Node button = VideoButton(row, "WatchForSkin", Tr("SHOP_UNLOCK")).Size(720, kButtonHeight);
    auto& seller = Sell<RVSkinBuyButton>(holder, button);
    // The seller gets the icon, the label and the time text. The time lies across the middle of
    // the same button, so it starts inactive.
    seller.videoIcon = button.Find("Face/Icon");
    seller.unlockText = button.Find("Face/Label");
    seller.timeText = OutlinedLabel(button, "", 68).At(0, 6).Inactive();
    auto& shine = button.Add<Shine>();
    shine.loops = true;
    shine.brightness = 0.4f;
    seller.shine = shine;
    button.OnClick({seller, &RVSkinBuyButton::ShowSkinVideo});
}

Ref<SkinButtonHolder> Buttons(Node parent, ESkinType type) {
    const Node row = parent.Child("Buttons").Size(960, kButtonHeight).Bottom(24);
    auto& holder = row.Add<SkinButtonHolder>();
    // This has to be set before the switch, since Sell copies it into each seller.
    holder.m_SkinType = type;
    // A type without a case of its own is sold for coins.
    switch (type) {
    case ESkinType::RV: VideoSkinButton(row, holder); break;
    case ESkinType::ACHIEVEMENT: Sell<AchievementSkinBuyButton>(holder, Notice(row)); break;
    case ESkinType::TROPHYROAD: Sell<TrophyRoadBuyButton>(holder, Notice(row)); break;
    default: CoinButtons(row, holder);
    }
    return holder;
}

/// Returns the tab's label.
Ref<Text> Page(Node body, Node sheet, SkinShopView& view, int index) {
    const PageLook& look = kPages[index];
    const ESkinType type = CasualUIManager::GetSkinTypeBySkinPageIndex(index);
    // Index 2 is in the middle: the tabs stand at -400, -200, 0, 200 and 400, and their width of
    // 190 leaves gaps of 10.
    const Node tab = Plate(body, kInk.WithAlpha(0.55f), 30)
                         .Named(fmt::format("{}Page", look.name))
                         .Size(190, 132)
                         .Top(548, 200 * float(index - 2));
    const Node label = Label(tab, Tr(look.titleKey), 32).Tint(kMuted).Size(kTabLabelWidth, 44).Bottom(6);
    Icon(tab, look.icon, 72).Top(10);
    auto& dot = tab.Add<SkinShopTabNotificationWidget>();
    dot.skinType = type;
    dot.notificationObject = Badge(tab).Inactive();
    // The tab's button and, further down, its page are appended in the same call, so both have the
    // same index in the view.
    view.tabButtons.push_back(MakeButton(tab));

    // However many skins it has: more than three rows scroll.
    const Scroller page =
        ScrollGrid(sheet, look.columns, {look.columns == 3 ? 292 : 215, kCellHeight}, kCellSpacing);
    // Three cells of 292 with two gaps make 912, and four of 215 with three gaps make 914, so both
    // grids are about equally wide. All pages start inactive, one over the other in the same
    // sheet.
    page.view.Fill(0, kRoundCells, 0, kRoundCells).Inactive();
    auto& cells = page.content.Add<SkinParent>();
    cells.m_SkinType = type;
    // The button rows of all pages share one place in the body, which works because the sellers in
    // them start inactive.
    cells.m_ButtonHolder = Buttons(body, type);
    view.pages.push_back(page.view);
    return label;
}

// Films a small set of its own into a picture of 320 and shows that picture on the stand, so a 3D
// skin appears within the canvas. What it returns is the set and not the stand; it is inactive
// until the shop switches it on.
Node Preview(Node scene, Node body) {
    const Sprite picture = BlankPicture(320);
    const Vec3 eye{0, 4, -16};
    const Studio studio = OpenStudio(scene, "SkinPreview", picture, eye);
    // The studio and SkinCamera are given the same eye, so the camera has one agreed position.
    studio.camera.Add<SkinCamera>().casualUISkinShopCameraPosition = eye;
    studio.set.Add<SkinPreview>().turntable = studio.set.Child("Turntable");

    const Node stand = body.Child("Preview").Size(480).Top(60);
    Sunburst(stand, 620);
    Picture(stand).Fill().Get<Image>().sprite = picture;
    return studio.set.Inactive();
}

void MenuButton(Node menu, UI& ui) {
    // MainMenuView is looked up at the click and not while the button is built.
    const Node button = IconButton(menu, "Shop", "bag", kOrange)
                            .TopLeft(36, 190)
                            .OnClick({ui, [] { MainMenuView::Instance()->OnSkinButtonClicked(); }});
    button.Add<SkinsNotification>().root = Badge(button).Inactive();
    ui.shopButton = button;
}

} // namespace

void ShopScreen(const Stage& stage, SkinManager& skins) {
    skins.m_CasualUISkinItemTemplate = {"Cell", [](Node root) { DressCell(root, root.Add<Skin>()); }};
    skins.m_CasualUISkinItemRVTemplate = {"VideoCell", VideoCell};
    const Node canvas = CanvasLayer(stage.scene, "SkinShop", kShopOrder);
    auto& view = canvas.Add<SkinShopView>();
    auto& shop = canvas.Add<CasualUIManager>();
    shop.skinShopView = view;

    const Node screen = FullScreen(canvas, "Shop").Inactive();
    view.root = screen;
    screen.Add<TowerLock>();
    Backdrop(screen);
    // Taking the bar's height off and moving up by half of it leaves the body's top at 960 and its
    // bottom at -960 + kNavBarHeight, so the navigation bar stays uncovered.
    const Node body = screen.Child("Body").Size(1080, 1920 - kNavBarHeight).At(0, kNavBarHeight / 2);
    shop.skinPreviewObject = Preview(stage.scene, body);
    const Node sheet = PopsOn(view.onFirstOpening, Panel(body, 980, kSheetHeight).Top(700));
    // This plate is never shown here: it is made for its sprite, which the loop below pairs with
    // each page's colour.
    const Sprite tile = Plate(sheet).Inactive().Get<Image>().sprite;
    // The five tab labels and the cursor's label share one group, so a word keeps its size when
    // the cursor covers its tab.
    auto& tabLabels = body.Add<EvenTextSize>();
    for (int i = 0; i < std::ssize(kPages); ++i) {
        tabLabels.members.push_back(Page(body, sheet, view, i));
        skins.skinRarityUIComponentsBySkinTypes.push_back(
            {CasualUIManager::GetSkinTypeBySkinPageIndex(i), tile, kPages[i].color});
    }
    const Node cursor = Plate(body, kPaper, 30).Named("Cursor");
    view.tabCursor = cursor;
    // The same size as a tab in Page; a change to one needs the other.
    view.tabCursorSizeDelta = {190, 132};
    view.tabCursorText = Label(cursor, "", 32).Size(kTabLabelWidth, 44).Bottom(6);
    tabLabels.members.push_back(view.tabCursorText);

    view.closeButton = CloseButton(screen).TopLeft(36, 36);
    const Node counter = CoinCounter(screen);
    view.coinCounter = counter;
    view.coinText = counter;
    shop.genericRewardAnimator = CoinFlyIn(screen);
    shop.rewardAnimationData.origin = screen.Child("CoinSource").At(240, -620);
    shop.rewardAnimationData.destination = counter.Find("Icon");
    // Made last, so that when it is switched on it lies over the rest of the screen.
    view.stopClickPanel = Blocker(screen).Inactive();

    // The path leads to nodes made by AddScreens, which must have run by now, as it also adds the
    // UI used below.
    const Node heading = stage.scene.Find("Screens/MainMenu/Heading");
    shop.playObject = heading;
    MenuButton(heading, *UI::Instance());
}

} // namespace quarn
