/*
 * Sets out one page with three tabs, each for a carousel of skins: balls, splashes and columns.
 * `SkinCarousel` puts the shared `SkinChoose` on the canvas and gives it the tabs and the menus.
 * `Carousel` builds one menu and wires its buttons to its own `SideScrollPanel`, and `Item` fills
 * that menu with tiles. The three menus are built at once, and the balls are the one left active.
 */
#include "gallery/Pages.h"

#include "content/skins/Skins.h"

#include "rewards/carousel/Carousel.h"
#include "rewards/skins/SkinManager.h"

namespace quarn::gallery {
namespace {

using namespace palette;

// `Item` picks its colour by id from an array of six, so a higher count needs more colours there
// too.
constexpr int kItems = 6;
enum class Kind { Balls, Splashes, Columns };

/// A ball item shows the skin of its number, as play will show it.
Sprite SkinPicture(Node darkroom, int id) {
    // The sprite is read from the skin only after `Photograph` has been given that skin.
    const SkinPtr skin = SkinWithId(LoadAllSkins(), id);
    Photograph(darkroom, *skin);
    return skin->m_SkinSprite;
}

void Item(Node parent, Node darkroom, Node marker, Kind kind, int id) {
    const Node tile = Card(parent).Size(220);
    auto& item = tile.Add<ShopButton>();
    item.iD = id;
    // The price grows with the number: item 0 is free and item 5 costs 200.
    item.price = 40 * id;
    item.isPlatform = kind == Kind::Splashes;
    item.isColumn = kind == Kind::Columns;
    item.isNewSkinMenu = true;
    item.selectBg = marker;

    const Color color = std::array{kRose, kSky, kMint, kOrange, kVideo, kCoin}[id];
    if (kind == Kind::Columns)
        Pill(tile, color).Size(70, 160);
    else if (kind == Kind::Splashes)
        Picture(tile, fmt::format("splash/splat_{}", id + 1)).Size(150).Tint(color);
    else
        Picture(tile).Size(190).Get<Image>().sprite = SkinPicture(darkroom, id);
    item.overlay = Icon(tile, "lock", 64).Tint(kInk).TopRight(10, 10);
    item.progressionBar = Bar(tile).Size(180, 22).Bottom(18).Find("Fill");
    const Node price = CoinLabel(tile, std::to_string(item.price), 44).At(0, -150);
    // The free item gets its price label as well, but inactive, so `priceBlock` is set for every
    // tile.
    item.priceBlock = id > 0 ? price : price.Inactive();
}

Node Carousel(Node canvas, Node darkroom, Kind kind) {
    const Node menu = canvas.Child("Carousel").Fill();
    auto& panel = menu.Add<SideScrollPanel>();
    // Splashes and columns both go in as `Splash`. What tells them apart is `isPlatform` and
    // `isColumn` on their items.
    panel.skinType =
        kind == Kind::Balls ? SideScrollPanel::SkinType::Skin : SideScrollPanel::SkinType::Splash;
    // The tiles of a menu share this one marker. They get the highlight itself, while the panel
    // gets the node that holds it.
    const Node items = menu.Child("Items"), marker = Highlight(menu.Child("Marker").Size(220));
    for (int id = 0; id < kItems; ++id) Item(items, darkroom, marker, kind, id);
    panel.nativeContainer = items;
    panel.scrollableContainer = menu.Child("Lane").At(0, 200).Child("Row");
    panel.selectionTransform = marker->Parent();

    const Node description = menu.Child("Description").Size(900, 420).At(0, -230);
    panel.descriptionTransform = description;
    panel.descriptionText = OutlinedLabel(description, "").Top(0);
    panel.statsText = OutlinedLabel(description, "").Tint(kGold).Top(90);
    panel.buyButton =
        CoinButton(description, "Buy", "BUY").Bottom(20).OnClick({panel, &SideScrollPanel::BuyItem});
    // Apply and Keep are set at the same spot, so there is room to show only one of them at a
    // time.
    panel.applyButton =
        PrimaryButton(menu, "Apply", "APPLY").At(0, -560).OnClick({panel, &SideScrollPanel::ApplySkin});
    panel.closeButton =
        SecondaryButton(menu, "Keep", "KEEP MINE").At(0, -560).OnClick({panel, &SideScrollPanel::ResetSkin});
    return menu;
}

void SkinCarousel(Sheet sheet) {
    // Asleep, since there is no ball to dress: it only keeps what is applied.
    sheet.canvas.Child("Skins").Inactive().Add<SkinManager>().columnMat = Material::Create("Toon");
    auto& choose = sheet.canvas.Add<SkinChoose>();
    choose.selector = Plate(sheet.canvas, kGold).Size(330, 150);
    // Takes the method to call as a member pointer, so the three tabs differ only in name, place
    // and target.
    const auto tab = [&](const char* name, float x, void (SkinChoose::*open)()) {
        return SecondaryButton(sheet.canvas, name, name).Size(300, 120).At(x, 620).OnClick({choose, open});
    };
    choose.ballsTransform = tab("Balls", -340, &SkinChoose::OpenBalls);
    choose.platformsTransform = tab("Splashes", 0, &SkinChoose::OpenPlatforms);
    choose.branchesTransform = tab("Columns", 340, &SkinChoose::OpenBranches);
    choose.menuBalls = Carousel(sheet.canvas, sheet.world, Kind::Balls);
    // Built in full like the balls, then put to sleep, so that the three menus do not lie over
    // each other at the start.
    choose.menuPlatforms = Carousel(sheet.canvas, sheet.world, Kind::Splashes).Inactive();
    choose.menuBranches = Carousel(sheet.canvas, sheet.world, Kind::Columns).Inactive();
}

} // namespace

std::vector<Page> CarouselPages() {
    return {{"Skin carousel", SkinCarousel}};
}

} // namespace quarn::gallery
