#include "content/chestroom/ChestRoom.h"

#include "content/screens/CoinFlyIn.h"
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
constexpr int kOrdinaryCoins[] = {10, 10, 15, 15, 20, 25, 30, 50};
constexpr int kBestCoins = 150;

void Pose(Object& chest, Vec2 scale, float tilt, const char* sprite = "icons/chest") {
    chest.SetLocalScale({scale, 1});
    chest.SetLocalEuler({0, 0, tilt});
    chest.Get<Image>()->sprite = Sprite::Named(sprite);
}

void Appear(Object& chest, float t) {
    Pose(chest, Vec2{Evaluate(Ease::OutBack, t)}, 0);
}
void Giggle(Object& chest, float t) {
    Pose(chest, Vec2{1 + 0.06f * std::sin(t * kPi)}, 9 * (1 - t) * std::sin(t * 6 * kPi));
}

/// Crouches and rattles, then springs open.
void Burst(Object& chest, float t) {
    static const AnimationCurve kHeight{{0, 1}, {0.5f, 0.72f}, {0.68f, 1.3f}, {1, 1}};
    const float height = kHeight.Evaluate(t);
    const bool isOpen = t > 0.55f;
    Pose(chest, {1 / std::sqrt(height), height}, isOpen ? 0 : 7 * std::sin(t * 50),
         isOpen ? "icons/chest_open" : "icons/chest");
}

Template RevealCard(bool showsAmount) {
    return {"Reveal", [=](Node root) {
                const Node card = Plate(root.Fill(), kGold.Lighter(0.45f)).Fill().Scaled(0);
                auto& hidder = root.Add<room::ChestHidder>();
                hidder.image = showsAmount ? Picture(card).Size(140).At(0, 40) : Picture(card).Size(200);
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

void ChestCell(Node root) {
    root.Size(kCell);
    Plate(root, kTile).Fill();
    MakeButton(root);
    auto& chest = root.Add<room::Chest>();
    chest.chestHidderBig = RevealCard(false);
    chest.chestHidderText = RevealCard(true);

    const Node model = Icon(root, "chest", 200);
    auto& trigger = model.Add<room::ChestAnimationTrigger>();
    trigger.chest = chest;
    chest.chestVisual = model.Add<room::ChestVisual>();
    constexpr float kOpenSeconds = 0.6f;
    chest.chestVisual->animator =
        model.Add<Animator>()
            .AddState({.name = "Idle"})
            .AddState({.name = "Show", .seconds = 0.45f, .pose = Appear, .next = "Idle"})
            .AddState({.name = "Giggle", .seconds = 0.6f, .pose = Giggle, .next = "Idle"})
            .AddState({.name = "Open",
                       .seconds = kOpenSeconds,
                       .pose = Burst,
                       .cues = {{kOpenSeconds, {trigger, &room::ChestAnimationTrigger::ChestOpened}}}})
            .AddTrigger("Show", "Show")
            .AddTrigger("Open", "Open")
            .AddTrigger("Giggle", "Giggle", "Idle");
}

void RoomKey(Node root) {
    root.Size(130);
    auto& key = root.Add<room::KeyVisual>();
    Icon(root, "key", 120).Tint(kInk.WithAlpha(0.35f));
    key.fadeLight = Glow(root, 200, kGold.WithAlpha(0.55f));
    key.image = Icon(root, "key", 130).Scaled(0);
    key.keyEnable = key.image->sprite;
    key.playTween = {key, [icon = key.image](bool given) {
                         tween::Kill(icon->object);
                         tween::Scale(icon, given ? 1 : 0, 0.3f).Eased(given ? Ease::OutBack : Ease::InBack);
                     }};
}

Node BestPrize(Node screen) {
    const Node plate = Plate(screen, kInk.WithAlpha(0.45f), 48).Named("BestPrize").Size(640, 170).At(0, 520);
    const Node window = plate.Child("Window").Fill(30, 0, 30, 0);
    window.Add<Mask>();
    auto& shine = Glow(window, 300, kWhite.WithAlpha(0.25f)).Add<room::Shine>();
    shine.mainRectTransform = window;
    shine.timeOfTravel = 2.2f;

    plate.Add<room::BestRewardArea>().image = Picture(plate).Size(150).Left(36);
    OutlinedLabel(plate, Tr("CHEST_ROOM_BEST"), 42).Size(400, 56).At(90, 42);
    Title(plate, std::to_string(kBestCoins), 84).Size(400, 96).At(90, -28).Tint(kGold);
    return plate;
}

room::ChestRoomView& RoomView(Node screen) {
    auto& view = screen.Add<room::ChestRoomView>();
    view.bestRewardArea = BestPrize(screen);

    const Node grid = Grid(Panel(screen, 920, 930).At(0, -60), 3, Vec2{kCell}).At(0, 8);
    view.chestArea = grid.Add<room::ChestArea>();
    view.chestArea->chestGrid = grid;
    view.chestArea->chest = {"Chest", ChestCell};

    view.keyArea = Row(screen, 30).Size(600, 150).At(0, -650).Add<room::KeyArea>();
    view.keyArea->keyTemplate = {"Key", RoomKey};
    return view;
}

void CoinEffect(Node screen) {
    auto& effect = screen.Add<ChestRoomCoinRewardEffect>();
    screen.Add<AudioSource>();
    effect.m_CoinTxt = CoinCounter(screen);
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

    Backdrop(screen);
    Ribbon(screen, Tr("CHEST_ROOM_TITLE"), kOrange).Width(820).At(0, 720);
    adapter.chestRoomView = RoomView(screen);
    adapter.rvButton = VideoButton(screen, "MoreKeys", Tr("CHEST_ROOM_MORE_KEYS"))
                           .Size(680, 170)
                           .At(0, -655)
                           .OnClick({adapter, &ChestRoomAdapter::OnRVClicked});
    adapter.noThanksButton = TextButton(screen, "NoThanks", Tr("CHEST_ROOM_NO_THANKS"))
                                 .At(0, -830)
                                 .OnClick({adapter, &ChestRoomAdapter::OnNoThanksClicked});
    CoinEffect(screen);
}

} // namespace

Template ChestRoomPanel() {
    return {"ChestRoom", Room};
}

} // namespace quarn
