/*
 * Builds the chest room as a template: a grid of tappable cells over one rendered picture of 3D
 * chests, with the best prize above, the keys below and a coin effect on top. A cell and its chest
 * live in different places, the cell on the canvas and the chest in a studio, and the animator
 * given to the cell's visual ties them together. Cells take chests by a running count, so the
 * order in which they are made matters. Animation poses are plain functions of a time from 0 to 1.
 */
#include "content/chestroom/ChestRoom.h"

#include "content/props/Chest.h"
#include "content/screens/CoinFlyIn.h"
#include "content/skins/Skins.h"
#include "content/style/Style.h"
#include "rewards/chestroom/ChestRoomAdapter.h"
#include "rewards/chestroom/ChestRoomCoinRewardEffect.h"
#include "rewards/chestroom/ChestRoomView.h"
#include "rewards/chestroom/Keys.h"

namespace quarn {
namespace {

using namespace palette;
namespace room = Zorvik::Meta::RVModules;

constexpr int kRoomOrder = 120;
constexpr float kCell = 260;
// Eight ordinary prizes and the best one make nine, one for each chest.
constexpr int kOrdinaryCoins[] = {10, 10, 15, 15, 20, 25, 30, 50};
constexpr int kBestCoins = 150;

/// The chests stand in a studio of their own, one picture behind the whole grid, each where its cell is.
constexpr float kPitch = 2;
constexpr int kPictureSide = 512;
/// Turned a little, and tipped towards the camera, so that the lid and one side show.
constexpr Vec3 kStance{-22, 22, 0};

/// The chest's hinge, which lifts its lid.
Object& Hinge(Object& holder) {
    // The path relies on the names that the chest prop gives its parts, and it must exist, as the
    // result is used unchecked.
    return *holder.Find("Chest/Hinge");
}

// Sets scale, turn and lid every time, so a pose leaves nothing over from the one before. A caller
// that leaves out the lid closes it.
void Pose(Object& holder, Vec3 scale, float tilt, float lid = 0) {
    holder.SetLocalScale(scale);
    holder.SetLocalEuler(kStance + Vec3{0, 0, tilt});
    Hinge(holder).SetLocalEuler({lid, 0, 0});
}

void Appear(Object& chest, float t) {
    // Starts from the zero scale in which the holder is made, and grows a little past full size
    // before it settles.
    Pose(chest, Vec3{Evaluate(Ease::OutBack, t)}, 0);
}
void Giggle(Object& chest, float t) {
    // Three swings that die away, while the chest swells by up to 6 percent. The absolute value
    // keeps the lid from turning inwards. At t = 0.25 the tilt is 9 x 0.75 x -1 = -6.75 degrees,
    // the scale about 1.04 and the lid about 8.5 degrees open. At t = 1 all three are back at
    // rest, ready for Idle.
    Pose(chest, Vec3{1 + 0.06f * std::sin(t * kPi)}, 9 * (1 - t) * std::sin(t * 6 * kPi),
         12 * std::sin(t * kPi) * std::abs(std::sin(t * 6 * kPi)));
}

/// Crouches and rattles, then springs open.
void Burst(Object& chest, float t) {
    static const AnimationCurve kHeight{{0, 1}, {0.5f, 0.72f}, {0.68f, 1.3f}, {1, 1}};
    constexpr float kOpensAt = 0.55f;
    // The width makes up for the height, so that height x width x width stays 1: squashed to 0.72
    // the chest is about 1.18 wide, and stretched to 1.3 about 0.88.
    const float height = kHeight.Evaluate(t), width = 1 / std::sqrt(height);
    const bool isOpen = t > kOpensAt;
    // The rattle stops at the instant the lid starts. The time left is stretched to run from 0 to
    // 1, so t = 0.775 is halfway through the opening, and the lid ends at 115 degrees.
    Pose(chest, {width, height, width}, isOpen ? 0 : 7 * std::sin(t * 50),
         isOpen ? 115 * Evaluate(Ease::OutBack, (t - kOpensAt) / (1 - kOpensAt)) : 0);
}

/// Makes way for the card that shows what it held, which would not hide its lid.
void Empty(Object& chest, float t) {
    // Keeps the lid at the 115 degrees where Burst left it and starts from full size, so the
    // change of state does not show. The easing first swells the chest slightly, then shrinks it
    // to nothing.
    Pose(chest, Vec3{1 - Evaluate(Ease::InBack, t)}, 0, 115);
}

/// Where the chests of the grid's cells stand: each cell takes the next, in the order that the grid lays
/// them out.
struct ChestStudio {
    Node set;
    int columns = 3, made = 0;

    Node NextChest() {
        const int index = made++;
        // Centres the grid on the origin, with y falling from row to row: index 0 gives (-1, 1), 5
        // gives (1, 0) and 8 gives (1, -1). The column count also centres the rows, so the grid
        // has to be square.
        const Vec2 cell{float(index % columns) - float(columns - 1) / 2,
                        float(columns - 1) / 2 - float(index / columns)};
        // The holder starts at scale 0, unseen until Show. The poses move the holder, so the chest
        // inside keeps its own offset and scale.
        const Node holder =
            set.Child(fmt::format("Chest{}", index)).At(cell.x * kPitch, cell.y * kPitch).Scaled(0);
        Chest(holder).At(0, -0.4f).Scaled(1.2f);
        return holder;
    }
};

Template RevealCard(bool showsAmount) {
    return {"Reveal", [=](Node root) {
                // The card starts at scale 0, and its first moving pose sets height and depth to 1
                // at once, so that just the width grows, like a card being turned over.
                const Node card = Plate(root.Fill(), kGold.Lighter(0.45f)).Fill().Scaled(0);
                auto& hidder = root.Add<room::ChestHidder>();
                hidder.image = showsAmount ? Picture(card).Size(140).At(0, 40) : Picture(card).Size(200);
                // A card without an amount leaves this field unset.
                if (showsAmount) hidder.text = Label(card, "", 76).Bottom(6);

                const auto flip = [](Object& self, float t) {
                    self.SetLocalScale({Evaluate(Ease::OutBack, t), 1, 1});
                };
                hidder.animator = card.Add<Animator>()
                                      .AddState({.name = "Hidden"})
                                      .AddState({.name = "Open", .seconds = 0.3f, .pose = flip})
                                      .AddTrigger("Open", "Open");
            }};
}

void ChestCell(Node root, ChestStudio& studio) {
    root.Size(kCell);
    root.Add<TouchArea>();
    MakeButton(root);
    auto& chest = root.Add<room::Chest>();
    chest.chestHidderBig = RevealCard(false);
    chest.chestHidderText = RevealCard(true);

    auto& trigger = root.Add<room::ChestAnimationTrigger>();
    // The cue at the end of Open calls this trigger, which therefore needs its chest and has to be
    // made before the animator's states below.
    trigger.chest = chest;
    chest.chestVisual = root.Add<room::ChestVisual>();
    constexpr float kOpenSeconds = 0.6f;
    // Takes the next chest in the studio, so building a cell uses one up. Show and Giggle fall
    // back to Idle, while Open leads to Emptied, which has no successor and leaves the chest gone.
    // The cue fires at 0.6 s, just as the burst ends, so the prize is announced with the lid fully
    // open.
    chest.chestVisual->animator =
        studio.NextChest()
            .Add<Animator>()
            .AddState({.name = "Idle"})
            .AddState({.name = "Show", .seconds = 0.45f, .pose = Appear, .next = "Idle"})
            .AddState({.name = "Giggle", .seconds = 0.6f, .pose = Giggle, .next = "Idle"})
            .AddState({.name = "Open",
                       .seconds = kOpenSeconds,
                       .pose = Burst,
                       .next = "Emptied",
                       .cues = {{kOpenSeconds, {trigger, &room::ChestAnimationTrigger::ChestOpened}}}})
            .AddState({.name = "Emptied", .seconds = 0.3f, .pose = Empty})
            .AddTrigger("Show", "Show")
            .AddTrigger("Open", "Open")
            .AddTrigger("Giggle", "Giggle", "Idle");
}

void RoomKey(Node root) {
    root.Size(130);
    auto& key = root.Add<room::KeyVisual>();
    Icon(root, "key", 120).Tint(kInk.WithAlpha(0.35f));
    key.fadeLight = Glow(root, 200, kGold.WithAlpha(0.55f));
    // At scale 0 the bright key is hidden and the dim one below shows through, until a key is
    // given.
    key.image = Icon(root, "key", 130).Scaled(0);
    key.keyEnable = key.image->sprite;
    // The running tween is stopped first, so that a key given and taken in quick succession does
    // not have two tweens pulling at its scale.
    key.playTween = {key, [icon = key.image](bool given) {
                         tween::Kill(icon->object);
                         tween::Scale(icon, given ? 1 : 0, 0.3f).Eased(given ? Ease::OutBack : Ease::InBack);
                     }};
}

Node BestPrize(Node screen) {
    const Node plate = Plate(screen, kInk.WithAlpha(0.45f), 48).Named("BestPrize").Size(640, 170).At(0, 520);
    const Node window = plate.Child("Window").Fill(30, 0, 30, 0);
    // Clips the glow, which travels across the plate, to the window's bounds.
    window.Add<Mask>();
    auto& shine = Glow(window, 300, kWhite.WithAlpha(0.25f)).Add<room::Shine>();
    shine.mainRectTransform = window;
    shine.timeOfTravel = 2.2f;

    plate.Add<room::BestRewardArea>().image = Picture(plate).Size(150).Left(36);
    OutlinedLabel(plate, Tr("CHEST_ROOM_BEST"), 42).Size(400, 56).At(90, 42);
    // Shows the same constant that the default best reward pays, so the two change together.
    Title(plate, std::to_string(kBestCoins), 84).Size(400, 96).At(90, -28).Tint(kGold);
    return plate;
}

/// The tiles under the cells, then the picture of the chests, and then the cells, which take the taps and
/// hold what a chest gave.
room::ChestRoomView& RoomView(Node root, Node screen) {
    auto& view = screen.Add<room::ChestRoomView>();
    view.bestRewardArea = BestPrize(screen);

    constexpr int kColumns = 3;
    // Three cells and two gaps: 3 x 260 + 2 x 24 = 828, which fits the panel of 920 by 930.
    constexpr float kSpacing = 24, kSpan = kColumns * kCell + (kColumns - 1) * kSpacing;
    const Node panel = Panel(screen, 920, 930).At(0, -60);
    const Node tiles = Grid(panel, kColumns, Vec2{kCell}, kSpacing).At(0, 8);
    for (int i = 0; i < view.chestsMax; ++i) Plate(tiles, kTile).Size(kCell);

    const Sprite picture = BlankPicture(kPictureSide);
    Picture(panel).Size(kSpan).At(0, 8).Get<Image>().sprite = picture;
    const Studio studio = OpenStudio(root, "ChestStudio", picture, {0, 0, -20});
    auto& camera = studio.camera.Get<Camera>();
    // Matches the studio's scale to the grid's, so that each chest lands on its cell. One cell
    // with its gap, 284 units, must equal the pitch of 2, so half the span gives 414 / 284 x 2, or
    // about 2.92.
    camera.orthographicSize = kSpan / 2 / (kCell + kSpacing) * kPitch;
    // Shared because the template's function may be copied; with a count of its own, each copy
    // would start again at the first chest.
    const auto chests = std::make_shared<ChestStudio>(ChestStudio{studio.set, kColumns});

    // Has the same columns, cell size, spacing and offset as the tiles, and the picture lies at
    // that offset too. A change to one must be made to all three.
    const Node grid = Grid(panel, kColumns, Vec2{kCell}, kSpacing).At(0, 8);
    view.chestArea = grid.Add<room::ChestArea>();
    view.chestArea->chestGrid = grid;
    view.chestArea->chest = {"Chest", [chests](Node cell) { ChestCell(cell, *chests); }};

    view.keyArea = Row(screen, 30).Size(600, 150).At(0, -650).Add<room::KeyArea>();
    view.keyArea->keyTemplate = {"Key", RoomKey};
    return view;
}

void CoinEffect(Node screen) {
    auto& effect = screen.Add<ChestRoomCoinRewardEffect>();
    screen.Add<AudioSource>();
    effect.m_CoinTxt = CoinCounter(screen);
    // The currency component goes on the counter's own object, not on the screen.
    effect.m_CoinTxt->object.Add<ChestRoomCurrency>();
    effect.m_GenericRewardAnimator = CoinFlyIn(screen);
    effect.m_RewardAnimationData = {CoinReward(), 8};
    effect.openChestSound = "reward";
    effect.coinsDropSound = "chime";
}

void Room(Node root) {
    const Node screen = FullScreen(CanvasLayer(root, "Canvas", kRoomOrder), "Room");
    auto& adapter = root.Add<ChestRoomAdapter>();
    adapter.canvasGroup = screen;
    for (const int coins : kOrdinaryCoins)
        adapter.defaultRewards.push_back({Sprite::Named("icons/coin"), coins});
    adapter.defaultBestReward = {Sprite::Named("icons/coins"), kBestCoins};

    // Added first, so that it lies behind all that follows.
    Backdrop(screen);
    Ribbon(screen, Tr("CHEST_ROOM_TITLE"), kOrange).Width(820).At(0, 720);
    adapter.chestRoomView = RoomView(root, screen);
    // Takes the strip where RoomView puts the row of keys, centred at -650, so moving one calls
    // for a look at the other.
    adapter.rvButton = VideoButton(screen, "MoreKeys", Tr("CHEST_ROOM_MORE_KEYS"))
                           .Size(680, 170)
                           .At(0, -655)
                           .OnClick({adapter, &ChestRoomAdapter::OnRVClicked});
    adapter.noThanksButton = TextButton(screen, "NoThanks", Tr("CHEST_ROOM_NO_THANKS"))
                                 .At(0, -830)
                                 .OnClick({adapter, &ChestRoomAdapter::OnNoThanksClicked});
    // Comes last, so that the counter and the flying coins are drawn over the chests and buttons.
    CoinEffect(screen);
}

} // namespace

Template ChestRoomPanel() {
    // Nothing is built yet: Room runs for each copy made of the template, and each copy gets its
    // own studio and chest count.
    return {"ChestRoom", Room};
}

} // namespace quarn
